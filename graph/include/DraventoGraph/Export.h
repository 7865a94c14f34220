#pragma once
// The export macro of the chart library: the library is built with hidden symbols, and only
// the classes and functions marked with DRAVENTOGRAPH_EXPORT are seen by the programs using it.

#include <QtGlobal>

#if defined(DRAVENTOGRAPH_BUILDING)
#define DRAVENTOGRAPH_EXPORT Q_DECL_EXPORT
#else
#define DRAVENTOGRAPH_EXPORT Q_DECL_IMPORT
#endif
