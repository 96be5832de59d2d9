/*
 * Drives a chain of nested coroutines from its outermost one, whose promise records which routine
 * to resume. Awaiting a routine makes it the innermost, and its end hands that place back to its
 * caller.
 */
#include "platform/scene/routine.h"

bool Routine::Step() {
    if (await_ready() || m_handle.promise().cancelled) return false;
    promise_type& root = m_handle.promise();
    for (;;) {
        const Handle current = root.innermost;
        current.resume();
        if (current == m_handle && current.done()) {
            await_resume();
            return false;
        }
        if (root.cancelled) {
            if (current.promise().error) std::rethrow_exception(current.promise().error);
            return false;
        }
        // Neither branch applies when the routine has just awaited another: the loop then goes on
        // at once with that one.
        if (current.done()) {
            root.innermost = current.promise().caller;
        } else if (root.innermost == current) {
            return true;
        }
    }
}

void Routine::Cancel() {
    if (m_handle) m_handle.promise().cancelled = true;
}

void Routine::await_suspend(Handle caller) const {
    promise_type& promise = m_handle.promise();
    promise.caller = caller;
    promise.root = caller.promise().root;
    promise.root->innermost = m_handle;
}

void Routine::await_resume() const {
    if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
}
