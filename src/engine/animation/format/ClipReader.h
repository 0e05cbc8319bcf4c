#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/animation/format/Words.h"

namespace Engine {

/// Builds a clip from the lines under `clip`, `pose` or `timeline`.
class ClipReader {
public:
    ClipReader(std::string name, float length, bool loops, ClipResolver resolve);

    /// Reads a whole `clip` or `pose` statement.
    static AnimationClip Read(const Statement& definition, std::string name, ClipResolver resolve);

    void ReadLine(const Statement& line);
    AnimationClip Finish();

private:
    /// How the curve comes to a key: smoothly, by an ease, or by holding and then jumping.
    struct Arrival {
        std::optional<Ease> By;
        bool IsStep = false;
    };

    struct Key {
        float Phase = 0;
        float Value = 0;
        Arrival Comes;
    };

    /// The whole pose at one moment.
    struct KeyPose {
        float Phase = 0;
        Arrival Comes;
        std::map<Channel, float> Values;
    };

    static std::optional<Arrival> TryReadArrival(std::string_view word);
    static Arrival ReadArrival(std::string_view word);

    void ReadEvent(const Statement& line);
    void ReadUse(const Statement& line);
    void ReadSides(const Statement& line);
    void ReadKeyPose(const Statement& line);
    void ReadConstants(const Statement& line);
    void ReadTrack(const Statement& line);
    std::vector<Key> ReadKeys(const Statement& line, size_t component, size_t componentCount) const;

    AnimationClip ReadBlock(const std::vector<Statement>& lines, float length) const;
    float ShiftOf(const Statement& line) const;
    void Include(const AnimationClip& other, float shift, float weight = 1, float repeat = 1);
    AnimationTrack& AddTrack(Channel channel, std::span<const Key> keys, bool wraps);
    void AddKeyPoseTracks();

    AnimationClip _clip;
    ClipResolver _resolve;
    std::vector<KeyPose> _keyPoses;
};

}  // namespace Engine
