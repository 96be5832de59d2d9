#pragma once

#include <string>
#include <string_view>

#include "foundation/account/account_data.h"

/// The stored form of the account: an MS-NRBF stream, kept as Base64 text. Reading throws an `nrbf::Error`.
namespace account_stream {

std::string Write(const AccountData& account);
AccountData Read(std::string_view bytes);

std::string WriteText(const AccountData& account);
AccountData ReadText(std::string_view text);

}  // namespace account_stream
