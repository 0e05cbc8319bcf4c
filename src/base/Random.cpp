/*
 * Supplies two kinds of random numbers. RandomSource turns a 64-bit counter into mixed bits and
 * serves the SharedRandom functions, so each of their draws moves the runtime's one state on.
 * Random keeps its own table, filled from an int seed, and repeats its draws for that seed;
 * without one it takes a seed from RandomSource. The points and rotations come from repeated
 * SharedRandom::Range draws.
 */
#include "base/Random.h"

#include <climits>
#include <cmath>
#include <random>
#include <string_view>

#include "base/Errors.h"
#include "base/Runtime.h"

namespace Base {
namespace {

constexpr std::size_t StateLength = 55;

/// a - b modulo the generator's range. With a large seed the subtraction wraps, and the draws rely on that.
int Subtract(int a, int b) {
    // Unsigned arithmetic makes the wrap well defined. Subtract(3, 5) gives -2, which becomes
    // 2147483645.
    const auto difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    return difference < 0 ? difference + INT_MAX : difference;
}

std::uint64_t UnpredictableSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

/// A point in the unit ball, and its distance from the centre, which is never zero.
template <std::size_t Dimensions>
std::pair<std::array<float, Dimensions>, float> InsideUnitBall() {
    // Draws from the enclosing cube until a point falls inside the ball, which keeps the points
    // uniform. Scaling every cube point to fit would crowd them towards the corners.
    while (true) {
        std::array<float, Dimensions> point{};
        float squared = 0;
        for (float& coordinate : point) {
            coordinate = SharedRandom::Range(-1.0f, 1.0f);
            squared += coordinate * coordinate;
        }
        // Zero is refused because callers divide by the distance.
        if (squared > 0 && squared <= 1) {
            return {point, std::sqrt(squared)};
        }
    }
}

}  // namespace

RandomSource::RandomSource() : _state(UnpredictableSeed()) {}

RandomSource& RandomSource::Current() {
    return Runtime::Current().Instance<RandomSource>();
}

std::uint64_t RandomSource::NextBits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E37'79B9'7F4A'7C15;
    bits = (bits ^ bits >> 30) * 0xBF58'476D'1CE4'E5B9;
    bits = (bits ^ bits >> 27) * 0x94D0'49BB'1331'11EB;
    return bits ^ bits >> 31;
}

// The cast keeps the low 32 bits, so negative seeds occur too.
Random::Random() : Random(static_cast<int>(RandomSource::Current().NextBits())) {}

Random::Random(int seed) {
    // INT_MIN has no positive counterpart in an int, hence the special case. Seeds 5 and -5 give
    // the same draws.
    int previous = 161'803'398 - (seed == INT_MIN ? INT_MAX : std::abs(seed));
    int next = 1;
    _state[StateLength] = previous;
    for (std::size_t i = 1; i < StateLength; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each of the elements 1 to 54 once.
        // For i = 3 it is 63 % 55 = 8.
        int& element = _state[21 * i % StateLength];
        element = next;
        next = Subtract(previous, next);
        previous = element;
    }
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 1; i <= StateLength; ++i) {
            // The partner index stays within 1 to 55: i = 1 takes element 32, and i = 25 takes
            // element 1. Elements changed earlier in the round are used as changed, so the order
            // matters.
            _state[i] = Subtract(_state[i], _state[1 + (i + 30) % StateLength]);
        }
    }
}

int Random::Next() {
    // Both indices run from 1 to 55 and then return to 1. The first draw uses elements 1 and 22,
    // and the distance between the two is kept from then on.
    _first = _first % StateLength + 1;
    _second = _second % StateLength + 1;
    const int draw = Subtract(_state[_first], _state[_second]);
    // INT_MAX is lowered by one so that NextDouble stays below 1. The stored element is the
    // lowered one, which later draws depend on.
    return _state[_first] = draw == INT_MAX ? INT_MAX - 1 : draw;
}

int Random::Next(int min, int max) {
    if (max < min) {
        throw ArgumentError("The range of a random draw ends before it begins");
    }
    // The width is taken in 64 bits, as from INT_MIN to INT_MAX it does not fit an int.
    const auto width = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * width));
}

double Random::NextDouble() {
    return Next() / static_cast<double>(INT_MAX);
}

float SharedRandom::Value() {
    // A float holds every integer of 24 bits exactly, and dividing by the largest of them lets the
    // result reach 1.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(RandomSource::Current().NextBits() & Steps) / Steps;
}

float SharedRandom::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int SharedRandom::Range(int min, int max) {
    const std::int64_t width = std::int64_t{max} - min;
    // Dropping one bit keeps the signed value from being negative, so the remainder below is not
    // negative either.
    const auto bits = static_cast<std::int64_t>(RandomSource::Current().NextBits() >> 1);
    // Equal bounds must skip the remainder by zero. A smaller max counts downwards: Range(5, 2)
    // has width -3 and gives 5, 4 or 3.
    return width == 0 ? min : static_cast<int>(width > 0 ? min + bits % width : min - bits % width);
}

Vector2 SharedRandom::InsideUnitCircle() {
    const auto point = InsideUnitBall<2>().first;
    return {point[0], point[1]};
}

Vector3 SharedRandom::InsideUnitSphere() {
    const auto point = InsideUnitBall<3>().first;
    return {point[0], point[1], point[2]};
}

Vector3 SharedRandom::OnUnitSphere() {
    const auto [point, length] = InsideUnitBall<3>();
    return {point[0] / length, point[1] / length, point[2] / length};
}

Quaternion SharedRandom::Rotation() {
    // A point in the four-dimensional ball, scaled to length 1, is a uniformly spread unit
    // quaternion.
    const auto [point, length] = InsideUnitBall<4>();
    return {point[0] / length, point[1] / length, point[2] / length, point[3] / length};
}

std::string Unique::UnsafeId(int length, std::optional<int> seed) {
    constexpr std::string_view Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    Random random = seed ? Random{*seed} : Random{};
    std::string id;
    for (int i = 0; i < length; ++i) {
        // Reordering or extending Chars would change the id that a seed gives.
        id += Chars[static_cast<std::size_t>(random.Next(static_cast<int>(Chars.size())))];
    }
    return id;
}

}  // namespace Base
