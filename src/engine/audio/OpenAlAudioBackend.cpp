#include "engine/audio/OpenAlAudioBackend.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <dlfcn.h>
#endif

namespace engine {
namespace {

struct CloseDevice {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
struct DestroyContext {
  void operator()(ALCcontext* context) const {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

// One uploaded clip. Keyed by the clip's instance id, which is never reused,
// so a destroyed clip can be told from a new one at the same address.
struct ClipBuffer {
  int clipId = 0;
  ALuint buffer = 0;
  int users = 0;  // voices holding it
};

struct AlVoice {
  ALuint source = 0;  // 0: no source could be made; the voice stays silent
  int clipId = 0;     // 0: no clip
};

#ifdef __EMSCRIPTEN__
// The browser's OpenAL is its Web Audio: no sound card library to quieten.
void QuietenLibraryErrors() {}

// A page's audio stays suspended until the player touches, clicks or types, and must be asked to
// start from within that gesture. Emscripten's own unlock asks once per event type, only on
// touchstart, mousedown and keydown: a browser that counts only a touch's end as a gesture
// (pointerup, touchend) stays silent for good, since the canvas's touch handlers keep the mouse
// events from following, and so does audio the browser suspends later (a phone call). So every
// gesture asks again while the audio is not running; what was started meanwhile (the music) then
// plays on.
EM_JS(void, ResumeAudioOnGestures, (), {
  if (typeof window === "undefined") return;
  const resume = function() {
    for (const id in AL.contexts) {
      const audio = AL.contexts[id].audioCtx;
      if (audio.state !== "running" && audio.state !== "closed") audio.resume();
    }
  };
  for (const type of ["pointerdown", "pointerup", "touchstart", "touchend", "mousedown", "keydown", "click"]) {
    window.addEventListener(type, resume, {capture: true, passive: true});
  }
});
#else
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card OpenAL Soft, and the ALSA library it loads, print a
// screen of errors before the open fails, where the game says it in one line.
// Whoever sets ALSOFT_LOGLEVEL to look into sound problems still sees them all.
void QuietenLibraryErrors() {
  if (std::getenv("ALSOFT_LOGLEVEL") != nullptr) return;
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // read when the first device opens
  // Stays loaded, so the handler is still set when OpenAL Soft loads it too.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler")) reinterpret_cast<SetHandler>(set)(&IgnoreAlsaError);
  }
}
#endif

}  // namespace

struct OpenAlAudioBackend::Impl {
  std::unique_ptr<ALCdevice, CloseDevice> device;
  std::unique_ptr<ALCcontext, DestroyContext> context;
  std::vector<AlVoice> voices;
  std::vector<Voice> free;
  std::vector<ClipBuffer> buffers;
  bool warnedNoSource = false;

  ~Impl() {
    for (const AlVoice& v : voices) {
      if (v.source != 0) alDeleteSources(1, &v.source);
    }
    for (const ClipBuffer& b : buffers) alDeleteBuffers(1, &b.buffer);
  }

  ClipBuffer* FindBuffer(int clipId) {
    auto it =
        std::find_if(buffers.begin(), buffers.end(), [clipId](const ClipBuffer& b) { return b.clipId == clipId; });
    return it == buffers.end() ? nullptr : &*it;
  }

  // Buffers of destroyed clips that no voice plays any more.
  void DropOrphanBuffers() {
    auto orphan = [](const ClipBuffer& b) { return b.users == 0 && Object::FindById(b.clipId) == nullptr; };
    for (const ClipBuffer& b : buffers) {
      if (orphan(b)) alDeleteBuffers(1, &b.buffer);
    }
    buffers.erase(std::remove_if(buffers.begin(), buffers.end(), orphan), buffers.end());
  }

  // The clip's buffer, uploaded on first use; 0 when the upload fails.
  ALuint Acquire(const AudioClip& clip) {
    if (ClipBuffer* found = FindBuffer(clip.InstanceId())) {
      ++found->users;
      return found->buffer;
    }
    DropOrphanBuffers();
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto samples = clip.Samples();
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
      spdlog::warn("audio clip '{}' could not be uploaded to the device ({}); it plays silent", clip.Name(),
                   alGetString(error));
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers.push_back({clip.InstanceId(), buffer, 1});
    return buffer;
  }

  void Release(int clipId) {
    if (ClipBuffer* found = FindBuffer(clipId)) --found->users;
  }

  ALuint Source(Voice voice) const { return voices[voice].source; }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string& whyNot) {
  auto impl = std::make_unique<Impl>();
  QuietenLibraryErrors();
  impl->device.reset(alcOpenDevice(nullptr));
  if (!impl->device) {
    whyNot = "no output device could be opened";
    return nullptr;
  }
  impl->context.reset(alcCreateContext(impl->device.get(), nullptr));
  if (!impl->context || alcMakeContextCurrent(impl->context.get()) != ALC_TRUE) {
    whyNot = fmt::format("the device '{}' refused a context (error {:#x})",
                         alcGetString(impl->device.get(), ALC_DEVICE_SPECIFIER), alcGetError(impl->device.get()));
    return nullptr;
  }
  spdlog::info("audio: playing through '{}'", alcGetString(impl->device.get(), ALC_DEVICE_SPECIFIER));
#ifdef __EMSCRIPTEN__
  static bool listening = false;  // one set of listeners serves every context, reopened or not
  if (!std::exchange(listening, true)) ResumeAudioOnGestures();
#endif
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(impl)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
OpenAlAudioBackend::~OpenAlAudioBackend() = default;

AudioBackend::Voice OpenAlAudioBackend::CreateVoice() {
  Voice voice = 0;
  if (!_impl->free.empty()) {
    voice = _impl->free.back();
    _impl->free.pop_back();
  } else {
    _impl->voices.emplace_back();
    voice = static_cast<Voice>(_impl->voices.size() - 1);
  }
  AlVoice& v = _impl->voices[voice];
  v = AlVoice{};
  alGetError();
  alGenSources(1, &v.source);
  if (alGetError() != AL_NO_ERROR) {
    v.source = 0;
    // The device's source limit was reached; said once, as it repeats per sound.
    if (!std::exchange(_impl->warnedNoSource, true)) {
      spdlog::warn("audio: the device has no more sources; further sounds play silent");
    }
    return voice;
  }
  // Listener-relative at the listener's place: plain 2D playback.
  alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  return voice;
}

void OpenAlAudioBackend::DestroyVoice(Voice voice) {
  SetClip(voice, nullptr);
  AlVoice& v = _impl->voices[voice];
  if (v.source != 0) alDeleteSources(1, &v.source);
  v = AlVoice{};
  _impl->free.push_back(voice);
}

std::size_t OpenAlAudioBackend::VoiceCount() const {
  return _impl->voices.size() - _impl->free.size();
}

void OpenAlAudioBackend::SetClip(Voice voice, const AudioClip* clip) {
  AlVoice& v = _impl->voices[voice];
  if (v.source != 0) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
  }
  if (v.clipId != 0) _impl->Release(v.clipId);
  v.clipId = 0;
  if (clip == nullptr || v.source == 0) return;
  const ALuint buffer = _impl->Acquire(*clip);
  if (buffer == 0) return;
  v.clipId = clip->InstanceId();
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenAlAudioBackend::Configure(Voice voice, const VoiceSettings& settings) {
  const ALuint source = _impl->Source(voice);
  if (source == 0) return;
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::Play(Voice voice) {
  const ALuint source = _impl->Source(voice);
  if (source == 0 || _impl->voices[voice].clipId == 0) return;
  // Stopping first makes a paused source start over rather than resume.
  alSourceStop(source);
  alSourcePlay(source);
}

void OpenAlAudioBackend::Pause(Voice voice) {
  if (const ALuint source = _impl->Source(voice); source != 0 && IsPlaying(voice)) alSourcePause(source);
}

void OpenAlAudioBackend::Resume(Voice voice) {
  const ALuint source = _impl->Source(voice);
  if (source == 0) return;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(source);
}

void OpenAlAudioBackend::Stop(Voice voice) {
  if (const ALuint source = _impl->Source(voice); source != 0) alSourceStop(source);
}

bool OpenAlAudioBackend::IsPlaying(Voice voice) const {
  const ALuint source = _impl->Source(voice);
  if (source == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

double OpenAlAudioBackend::Time(Voice voice) const {
  const ALuint source = _impl->Source(voice);
  if (source == 0) return 0.0;
  ALfloat seconds = 0.0f;
  alGetSourcef(source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioBackend::SetListenerGain(float gain) {
  alListenerf(AL_GAIN, gain);
}

}  // namespace engine
