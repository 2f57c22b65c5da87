/*
 * Plays the fight's sounds from a table that ties each clip name to its source and volume.
 * SetClips fills the names, Awake turns each row into an audio source on this object, and the play
 * methods start those sources. SetClips has to come before Awake, because Awake is where the names
 * reach the sources. The sound switch is read once in Awake and applied as volume, so play methods
 * do not look at it. Each public play method also records its name in the shared call list.
 */
#include "presentation/audio_manager.h"

#include "common/call_record.h"
#include "common/save_keys.h"
#include "engine/audio/audio_source.h"
#include "presentation/sound_switch.h"

namespace {
// Volumes used by several rows of the table; a row with a level of its own writes the number
// directly.
constexpr float kLoud = 0.8f;
constexpr float kFull = 1.0f;
constexpr float kHalf = 0.5f;
constexpr float kSoft = 0.3f;
using AM = AudioManager;
}  // namespace

// Each row holds pointers to members, so one loop can fill or read fields that have separate
// names. The row order is also the order SetClips expects its names in and the order the sources
// are added. A row left out would be zero-filled, and its null member pointers must not be used,
// so the rows have to match kSoundCount.
const std::array<AudioManager::Cue, AudioManager::kSoundCount> AudioManager::kCues = {{
    {&AM::blockClip, &AM::blockClipSource, kLoud},
    {&AM::jabClip, &AM::jabClipSource, kLoud},
    {&AM::hitClip, &AM::hitClipSource, kLoud},
    {&AM::hitClip2, &AM::hitClipSource2, kLoud},
    {&AM::hitClip3, &AM::hitClipSource3, kLoud},
    {&AM::stoneHitClip, &AM::stoneHitClipSource, 0.4f},
    {&AM::stoneBreakClip, &AM::stoneBreakClipSource, 0.6f},
    {&AM::parryClip, &AM::parryClipSource, kLoud},
    {&AM::stunClip, &AM::stunClipSource, kLoud},
    {&AM::clashClip, &AM::clashClipSource, kLoud},
    {&AM::clickClip, &AM::clickClipSource, kLoud},
    {&AM::swooshClip, &AM::swooshClipSource, 0.2f},
    {&AM::expFillClip, &AM::expFillClipSource, kLoud},
    {&AM::completedTaskExamClip, &AM::completedTaskExamClipSource, kSoft},
    {&AM::completedExamClip, &AM::completedExamClipSource, kSoft},
    {&AM::swingArmClip, &AM::swingArmClipSource, kSoft},
    {&AM::nunchakuSwingClip, &AM::nunchakuSwingSource, kSoft},
    {&AM::fireballClip, &AM::fireballClipSource, kLoud},
    {&AM::floorClip, &AM::floorClipSource, kFull},
    {&AM::floorPlayerClip, &AM::floorPlayerClipSource, kFull},
    {&AM::chairClip, &AM::chairClipSource, kSoft},
    {&AM::iceBreakClip, &AM::iceBreakClipSource, 0.2f},
    {&AM::glassBreakClip, &AM::glassBreakClipSource, kHalf},
    {&AM::treeBreakClip, &AM::treeBreakClipSource, kSoft},
    {&AM::eatClip, &AM::eatClipSource, kHalf},
    {&AM::moneyClip, &AM::moneyClipSource, kHalf},
}};

// Names are matched by position alone: names[0] becomes the block clip, names[1] the jab clip.
// Moving a row in kCues without moving its name would give sounds each other's clips. An empty
// name is allowed and leaves that sound silent.
void AudioManager::SetClips(const std::array<std::string_view, kSoundCount>& names) {
  for (std::size_t i = 0; i < kCues.size(); ++i) this->*kCues[i].clip = std::string(names[i]);
}

// Must run before any play method, since the source references are filled here.
void AudioManager::Awake() {
  // Read before the loop, because AddAudio decides each source's volume from it.
  soundOn = ReadSoundSwitch(prefs(), SaveKeys::kSoundOn, SaveDefaults::kSoundOn);
  // No source loops or starts by itself; each waits for its play method.
  for (const Cue& cue : kCues) this->*cue.source = &AddAudio(this->*cue.clip, false, false, cue.volume);
}

// A muted source keeps its own start-by-itself default; it is switched off anyway, because a
// source switched on again would start its clip and a muted one is never heard.
engine::AudioSource& AudioManager::AddAudio(const std::string& clip, bool loop, bool playAwake,
                                            float volume) {
  auto& source = gameObject().AddComponent<engine::AudioSource>();
  source.playOnAwake = playAwake;
  source.SetClip(clip);
  source.SetLoop(loop);
  // Only the value 1 counts as on. A stone hit then gets 0.4, and with any other value 0. The
  // volume is set once here, so a later change of the stored switch does not reach sources already
  // made.
  source.SetVolume(soundOn == 1 ? volume : 0.0f);
  return source;
}

// The common gate of the play methods: a source not yet created, or one without a clip, is passed
// over quietly. A muted source still plays, at volume 0.
void AudioManager::Play(const Source& source) {
  if (source && !source->clip().empty()) source->Play();
}

// The call is recorded before the gate, here and in the play methods below, so the list shows a
// request even when nothing can be heard.
void AudioManager::PlayBlockSound() {
  RecordCall(calls, "AudioManager", "PlayBlockSound");
  Play(blockClipSource);
}
void AudioManager::PlayJabSound() {
  RecordCall(calls, "AudioManager", "PlayJabSound");
  Play(jabClipSource);
}
void AudioManager::PlayHitSound1() {
  RecordCall(calls, "AudioManager", "PlayHitSound1");
  Play(hitClipSource);
}
void AudioManager::PlayHitSound2() {
  RecordCall(calls, "AudioManager", "PlayHitSound2");
  Play(hitClipSource2);
}
void AudioManager::PlayHitSound3() {
  RecordCall(calls, "AudioManager", "PlayHitSound3");
  Play(hitClipSource3);
}
void AudioManager::PlayStoneHurt() {
  RecordCall(calls, "AudioManager", "PlayStoneHurt");
  Play(stoneHitClipSource);
}
void AudioManager::PlayStoneBroken() {
  RecordCall(calls, "AudioManager", "PlayStoneBroken");
  Play(stoneBreakClipSource);
}
void AudioManager::PlayParrySound() {
  RecordCall(calls, "AudioManager", "PlayParrySound");
  Play(parryClipSource);
}
void AudioManager::PlayStunSound() {
  RecordCall(calls, "AudioManager", "PlayStunSound");
  Play(stunClipSource);
}
void AudioManager::PlayClashClipSound() {
  RecordCall(calls, "AudioManager", "PlayClashClipSound");
  Play(clashClipSource);
}
// This and the three timing sounds below share one source, so a new click restarts one still
// sounding. They differ only in the name they record.
void AudioManager::PlayItemClickSound() {
  RecordCall(calls, "AudioManager", "PlayItemClickSound");
  Play(clickClipSource);
}
void AudioManager::PlayPerfectTimingSound() {
  RecordCall(calls, "AudioManager", "PlayPerfectTimingSound");
  Play(clickClipSource);
}
void AudioManager::PlayGoodTimingSound() {
  RecordCall(calls, "AudioManager", "PlayGoodTimingSound");
  Play(clickClipSource);
}
void AudioManager::PlayIncorrectTimingSound() {
  RecordCall(calls, "AudioManager", "PlayIncorrectTimingSound");
  Play(clickClipSource);
}
// Records the request now and plays after kSwooshDelay, so one swoosh leaves two entries in the
// list: this name at once and SwooshSoundDel when the delay is over.
void AudioManager::PlaySwooshSound() {
  RecordCall(calls, "AudioManager", "PlaySwooshSound");
  Invoke(
      "SwooshSoundDel", [this] { SwooshSoundDel(); }, kSwooshDelay);
}
// The delayed half of PlaySwooshSound; called directly, it plays without the delay.
void AudioManager::SwooshSoundDel() {
  RecordCall(calls, "AudioManager", "SwooshSoundDel");
  Play(swooshClipSource);
}
void AudioManager::PlayFillExpSound() {
  RecordCall(calls, "AudioManager", "PlayFillExpSound");
  Play(expFillClipSource);
}
void AudioManager::PlayCompletedTaskSound() {
  RecordCall(calls, "AudioManager", "PlayCompletedTaskSound");
  Play(completedTaskExamClipSource);
}
void AudioManager::PlayCompletedExamSound() {
  RecordCall(calls, "AudioManager", "PlayCompletedExamSound");
  Play(completedExamClipSource);
}
// The delay is a routine here, and its later step records nothing, so an arm swing leaves one
// entry. Each call starts its own routine; two calls closer together than the delay both play, the
// second restarting the sound.
void AudioManager::PlaySwingArmSound() {
  RecordCall(calls, "AudioManager", "PlaySwingArmSound");
  StartRoutine(ArmSwingCor());
}
void AudioManager::PlaySwingNunchakuSound() {
  RecordCall(calls, "AudioManager", "PlaySwingNunchakuSound");
  Play(nunchakuSwingSource);
}
void AudioManager::PlayFireballSound() {
  RecordCall(calls, "AudioManager", "PlayFireballSound");
  Play(fireballClipSource);
}
void AudioManager::PlayFloorSound() {
  RecordCall(calls, "AudioManager", "PlayFloorSound");
  Play(floorClipSource);
}
void AudioManager::PlayFloorPlayerSound() {
  RecordCall(calls, "AudioManager", "PlayFloorPlayerSound");
  Play(floorPlayerClipSource);
}
void AudioManager::PlayChairBreak() {
  RecordCall(calls, "AudioManager", "PlayChairBreak");
  Play(chairClipSource);
}
void AudioManager::PlayIceBreak() {
  RecordCall(calls, "AudioManager", "PlayIceBreak");
  Play(iceBreakClipSource);
}
void AudioManager::PlayGlassBreak() {
  RecordCall(calls, "AudioManager", "PlayGlassBreak");
  Play(glassBreakClipSource);
}
void AudioManager::PlayTreeBreak() {
  RecordCall(calls, "AudioManager", "PlayTreeBreak");
  Play(treeBreakClipSource);
}
void AudioManager::PlayEatSound() {
  RecordCall(calls, "AudioManager", "PlayEatSound");
  Play(eatClipSource);
}
void AudioManager::PlayMoneySound() {
  RecordCall(calls, "AudioManager", "PlayMoneySound");
  Play(moneyClipSource);
}

// Play is reached only after the wait, so a routine stopped before then leaves the swing silent.
engine::Routine AudioManager::ArmSwingCor() {
  co_await engine::Wait(kSwingArmDelay);
  Play(swingArmClipSource);
}
