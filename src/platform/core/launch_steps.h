#pragma once

/// The steps of a launch, timed where a launch is measured: `benchmark --launch-steps` starts the program with
/// `GRAVELIGHT_LAUNCH_STEPS` set to the moment it started it, in nanoseconds of the steady clock, and reads back what
/// the program prints. Otherwise nothing is printed.
namespace launch_steps {

/// Prints "launch step MS STEP" on the error output: the milliseconds from the start of the launch to this step.
void Mark(const char* step);

}  // namespace launch_steps
