#pragma once

#include <stdexcept>
#include <string_view>

#include "foundation/account/account_check.h"
#include "foundation/account/account_stream.h"
#include "foundation/nrbf/nrbf.h"

/// Takes any bytes as far along the way of a stored account as they get. Whatever is accepted must survive being
/// written and read again; a `std::logic_error` says that it did not. The data table must be loaded.
inline void ExerciseStream(std::string_view bytes) {
    bool accepted = false;  // a refusal of what this program has written itself is a fault
    try {
        const nrbf::Graph graph = nrbf::Read(bytes);
        accepted = true;
        const std::string rewritten = nrbf::Write(graph);
        if (nrbf::Read(rewritten).objects.size() != graph.objects.size()) throw std::logic_error("objects were lost");

        accepted = false;
        const AccountData account = account_stream::Read(bytes);
        accepted = true;
        const std::string saved = account_stream::Write(account);
        if (account_stream::Write(account_stream::Read(saved)) != saved ||
            account_stream::Write(account_stream::Read(rewritten)) != saved) {
            throw std::logic_error("the account changed");
        }

        accepted = false;
        CheckAccount(account);
    } catch (const std::runtime_error& refusal) {
        if (accepted) throw std::logic_error(refusal.what());
    }
}
