#pragma once

#include <string>
#include <vector>

namespace render::stage_clock {

/// The times of one stage of drawing, in milliseconds, in the order they were taken.
struct Stage {
    std::string name;
    std::vector<double> milliseconds;
};

/// Times each stage of the frames drawn from now on, with the driver made to finish its work before the stage and
/// after it, so that a stage's time is its own. Off at first: the waits take away the overlap that a driver would
/// otherwise find between the stages, so frames take longer while it is on.
void Enable(bool on);
bool Enabled();
/// The stages timed since the last call, in the order in which each was first timed.
std::vector<Stage> Take();

/// Times what is drawn between its making and its end as the stage of that name, when the clock is on.
class Scope {
public:
    explicit Scope(const char* name);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    const char* m_name = nullptr;  // none while the clock is off
    double m_start = 0.0;
};

}  // namespace render::stage_clock
