#include "platform/services/manifest.h"

// The page has no library that checks these signatures. A page whose settings name a key refuses every manifest, as
// it would one that the key did not sign, rather than trusting what it cannot check.

bool IsSigningKey(std::string_view) {
    return false;
}

bool IsSignedBy(std::string_view, std::string_view, std::string_view) {
    return false;
}
