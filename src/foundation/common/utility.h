#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <queue>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"

class Transform;

class Utility {
public:
    /// Calls a `Callback` or raises an `Event`; does nothing when it is unset.
    template <class Function, class... Args>
    static void SafeInvoke(const Function& callback, Args&&... arguments) {
        if (callback) callback(std::forward<Args>(arguments)...);
    }

    /// From `value` up to but not including `max`; `value` when they are equal.
    static int RandValue(int value, int max) { return Random().Range(value, max); }
    /// Both ends included.
    static float RandValue(float value, float max) { return Random().Range(value, max); }

    /// The index of a weight, drawn in proportion to it: `Probability({90, 10})`. -1 for no weights.
    static int Probability(std::span<const int> weights);
    static float Probability(std::span<const float> weights);
    static int Probability(std::initializer_list<int> weights) { return Probability(std::span<const int>(weights)); }
    static float Probability(std::initializer_list<float> weights) {
        return Probability(std::span<const float>(weights));
    }

    /// Shuffles a vector or an array in place and returns it.
    template <class Array>
    static Array& ShuffleArray(Array& array, int seed = RandomSeed()) {
        RandomStream random(seed);
        const int count = static_cast<int>(std::size(array));
        for (int i = 0; i < count - 1; ++i) std::swap(array[i], array[random.Range(i, count)]);
        return array;
    }

    template <class T>
    static std::queue<T> ShuffleQueue(std::vector<T> array) {
        std::queue<T> queue;
        for (T& element : ShuffleArray(array)) queue.push(std::move(element));
        return queue;
    }

    /// The horizontal direction `angle` degrees clockwise from +x.
    static Vector3 GetVectorFromAngle(float angle);
    /// The angle of a direction in the x/y plane, in [0, 360).
    static float GetVectorFromAngleFloat(const Vector3& dir);
    /// The horizontal direction `angle` degrees clockwise from where the transform faces.
    static Vector3 DirFromAngle(Ref<Transform> transform, float angle);
    /// The axis direction that `v` clearly follows, or zero.
    static Vector3 AngleToDirection(const Vector3& v);
    /// The *squared* distance.
    static float Distance(const Vector3& target, const Vector3& current) { return math::SqrLength(target - current); }
    /// Points at height 0, scattered over the rectangle of `size` around `startPos`.
    static std::vector<Vector3> GetRandomPosition(int count, const Vector3& startPos, const Vector3& size);

    /// `x` to the power of the whole part of `n`; 1 when `n` is below 1.
    static double mathfPow(double x, double n);
    /// 2 to the power of the whole part of `value`, from 1 to 2^31. Squared distances are compared with it.
    static float mathfPow2(float value);

    /// A byte count with its unit, such as "1.5MB"; `pi` decimals when that is 1 to 3.
    static std::string getSize(int64_t pDrvSize, int pi);

private:
    static int RandomSeed();
};
