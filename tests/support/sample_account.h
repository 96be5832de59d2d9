#pragma once

#include "foundation/account/account_data.h"

/// An account well into the game, with something in every list and dictionary. The data table must be loaded.
AccountData SampleAccount();
