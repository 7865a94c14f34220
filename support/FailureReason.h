#pragma once
// Why a read or a write failed, in words for the user, from the system's error number.

#include <QString>

// A read: "lecture non autorisée", "erreur d'entrée-sortie"...
QString ReadFailureReason(int error);
// A write: "écriture non autorisée", "disque plein"...
QString WriteFailureReason(int error);
// What stands at the path is no regular file (a folder, a FIFO, a device).
QString NotRegularReason();
