#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace preview {

struct Options {
    /// Addresses of templates, prefixes of them that end in `*`, or templates written out as `{...}`.
    std::vector<std::string> subjects;
    std::vector<std::string> views;  // none: one that suits each subject
    std::vector<std::string> clips;
    std::string stage;  // a template that is set up beside each subject, such as an environment
    std::optional<float> pitch;
    std::optional<float> yaw;
    std::optional<float> span;   // metres from the top of a cell to its bottom; none: as the subject needs
    std::vector<float> at;       // the point looked at; none: the subject's middle
    std::vector<int> cell{300};  // width, and height if that differs
    int columns = 0;
    int frames = 1;
    std::optional<float> time;  // of the last frame
    float travel = 0.0f;        // the subject flies forward at this speed
    bool noFloor = false;
    bool noLabels = false;
    bool scripts = false;  // keeps the game's own components
};

/// The names that `Options::views` may hold.
std::vector<std::string> ViewNames();

/// Draws every subject, with every clip, from every view and at every moment, into one picture. A game must be running.
Picture DrawSheet(const Options& options);

}  // namespace preview
