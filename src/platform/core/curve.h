#pragma once

#include <vector>

#include "platform/core/math.h"

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps progress in [0, 1] to eased progress: 0 at the start, 1 at the end, and perhaps beyond them in between.
float Eased(Ease ease, float progress);

/// A value over time: straight lines between keys, level before the first and after the last.
/// Content writes one value, values spread evenly over [0, 1] (`[0, 1, 0]`), or times with values (`{0: 0, 0.2: 1}`).
template <class T>
struct Keyed {
    struct Key {
        float time;
        T value;
    };
    std::vector<Key> keys;  // by rising time

    T Evaluate(float time, const T& whenEmpty = T{}) const {
        if (keys.empty()) return whenEmpty;
        if (time <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            if (time < to.time) return math::Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
        }
        return keys.back().value;
    }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;
