/*
 * Exported C function mapping true to '1', false to '0'.
 */
#include "BoolToChar.h"

char BoolToChar(bool value)
{
    return value ? '1' : '0';
}
