#pragma once

struct AccountData;

/// Throws a `std::runtime_error` when the record names a row that the data table lacks, or holds something else that
/// the game could not run on.
void CheckAccount(const AccountData& account);
