#pragma once
// The one function of the maker's library: a Boolean as one character.

#if defined(_WIN32)
#define KELMORADLL_API __declspec(dllexport)
#else
#define KELMORADLL_API __attribute__((visibility("default")))
#endif

// true gives '1', false gives '0'.
extern "C" KELMORADLL_API char BoolToChar(bool value);
