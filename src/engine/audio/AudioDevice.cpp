#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "base/Errors.h"
#include "base/Math.h"

namespace Engine {
namespace {

constexpr size_t VoiceCount = 64;
constexpr int OfflineRate = 44100;
/// About what each speaker gets of a mono voice straight ahead. Stereo clips are lowered to match.
constexpr float CentreGain = 0.6f;

/// The sound libraries print a page of complaints about a machine without a sound card.
ALCdevice* OpenDefaultQuietly() {
    const int original = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(original, STDERR_FILENO);
    close(original);
    close(nowhere);
    return device;
}

bool IsSounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Open(OpenDefaultQuietly(), nullptr);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenOffline() {
    constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, OfflineRate, 0};
    std::shared_ptr<AudioDevice> device = Open(alcLoopbackOpenDeviceSOFT(nullptr), Format);
    if (!device) throw Base::NotSupportedError("OpenAL cannot render offline");
    return device;
}

std::shared_ptr<AudioDevice> AudioDevice::Open(void* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    if (context) return std::shared_ptr<AudioDevice>(new AudioDevice(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
    return nullptr;
}

AudioDevice::AudioDevice(void* context) : _context(context), _slots(VoiceCount) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(context));
    // Sources work out their own roll-off, so a voice's position is only its direction.
    alDistanceModel(AL_NONE);
    for (Slot& slot : _slots) alGenSources(1, &slot.Source);
}

AudioDevice::~AudioDevice() {
    for (const Slot& slot : _slots) alDeleteSources(1, &slot.Source);
    for (const auto& [wave, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    auto* context = static_cast<ALCcontext*>(_context);
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::optional<AudioDevice::Voice> AudioDevice::Start(const Wave& wave, float fromSeconds,
                                                     const VoiceSettings& settings) {
    const auto slot = std::ranges::find_if(_slots, [](const Slot& s) { return !s.IsTaken && !IsSounding(s.Source); });
    if (slot == _slots.end()) return std::nullopt;
    const Voice voice = slot - _slots.begin();
    slot->IsTaken = true;
    slot->ChannelGain = wave.Channels == 2 ? CentreGain : 1;
    alSourcei(slot->Source, AL_BUFFER, static_cast<ALint>(BufferOf(wave)));
    alSourcef(slot->Source, AL_SEC_OFFSET, fromSeconds);
    Adjust(voice, settings);
    alSourcePlay(slot->Source);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    const Slot& slot = _slots[voice];
    const float side = Base::Clamp(settings.Pan, -1, 1);
    alSourcef(slot.Source, AL_GAIN, settings.Gain * slot.ChannelGain);
    alSourcef(slot.Source, AL_PITCH, settings.Pitch);
    alSourcei(slot.Source, AL_LOOPING, settings.Loop);
    alSource3f(slot.Source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
}

void AudioDevice::Stop(Voice voice) {
    alSourceStop(_slots[voice].Source);
    Release(voice);
}

void AudioDevice::Release(Voice voice) {
    alSourcei(_slots[voice].Source, AL_LOOPING, AL_FALSE);
    _slots[voice].IsTaken = false;
}

bool AudioDevice::Forget(const Wave& wave) {
    const auto known = _buffers.find(&wave);
    if (known == _buffers.end()) return true;
    const auto holds = [buffer = known->second](const Slot& slot) {
        ALint held = 0;
        alGetSourcei(slot.Source, AL_BUFFER, &held);
        return static_cast<unsigned>(held) == buffer;
    };
    if (std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.IsTaken && holds(slot); })) return false;
    // A voice let go may still be finishing its last stretch.
    for (const Slot& slot : _slots) {
        if (!holds(slot)) continue;
        alSourceStop(slot.Source);
        alSourcei(slot.Source, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &known->second);
    _buffers.erase(known);
    return true;
}

Wave AudioDevice::Render(float seconds) {
    const int frames = Base::RoundToInt(seconds * OfflineRate);
    Wave wave{.Channels = 2, .SampleRate = OfflineRate, .Samples = std::vector<std::int16_t>(frames * 2)};
    alcRenderSamplesSOFT(alcGetContextsDevice(static_cast<ALCcontext*>(_context)), wave.Samples.data(), frames);
    return wave;
}

unsigned AudioDevice::BufferOf(const Wave& wave) {
    unsigned& buffer = _buffers[&wave];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wave.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave.Samples.data(),
                     static_cast<ALsizei>(std::span(wave.Samples).size_bytes()), wave.SampleRate);
    }
    return buffer;
}

}  // namespace Engine
