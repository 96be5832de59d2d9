/*
 * Hands out the version text that the build supplies as a macro.
 */
#include "app/version.h"

std::string_view ApplicationVersion() {
    return GRAVELIGHT_VERSION;
}
