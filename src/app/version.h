/*
 * Offers the version that `--version` prints and that names the downloads folder.
 */
#pragma once

#include <string_view>

std::string_view ApplicationVersion();
