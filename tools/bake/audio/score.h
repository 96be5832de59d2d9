#pragma once

#include <string>
#include <vector>

#include "platform/core/node.h"

namespace bake {

/// A piece of music with its patterns, chords and sections written out as single notes.
struct Score {
    struct Note {
        double start;  // seconds
        double end;
        int key;
        int velocity;
    };

    struct Part {
        std::string name;
        SourceLocation source;
        int program = 0;  // General MIDI, from 0
        bool drums = false;
        float level = 0.0f;  // decibels against the other parts
        float pan = 0.0f;
        float reverb = 0.0f;
        std::vector<Note> notes;
    };

    /// Throws a `ContentError`.
    static Score Read(const Node& document);

    std::vector<Part> parts;
    double seconds = 0.0;
    bool loop = true;
    float level = 0.0f;  // decibels below full scale
    float roomSeconds = 0.0f;
};

}  // namespace bake
