/*
 * Checks the order in which Machine calls Init, Play and Exit on its states, by letting three
 * states append to one shared log.
 */
#include "monsters/machine.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Logged : MyFSM::FSM<std::string> {
    Logged(std::string& log, char name) : log(log), name(name) {}

    void Init() override {
        log += {'+', name};
        if (onEntry) onEntry();
    }
    void Play() override { log += name; }
    void Exit() override { log += {'-', name}; }

    std::string& log;
    char name;
    std::function<void()> onEntry;
};

TEST(Machine, ChangesRevertsAndNests) {
    std::string log;
    Logged a(log, 'a'), b(log, 'b'), c(log, 'c');
    MyFSM::Machine<std::string> machine;
    // Set_FSM_State makes a current without calling Init, so the change to a that follows logs
    // nothing.
    machine.Set_FSM_State(&a, &log);
    machine.FSM_Change(&a);
    machine.Play();
    EXPECT_EQ(std::exchange(log, ""), "a");

    b.onEntry = [&] { machine.FSM_Change(&c); };
    machine.FSM_Change(&b);
    machine.Play();
    EXPECT_EQ(std::exchange(log, ""), "-a+b-b+cc");

    // Changing to nullptr exits c and leaves Play nothing to run; Revert enters c again, Exit
    // leaves it, and the last Revert logs nothing.
    machine.FSM_Change(nullptr);
    machine.Play();
    machine.Revert();
    machine.Exit();
    machine.Revert();
    EXPECT_EQ(log, "-c+c-c");
}

}  // namespace
