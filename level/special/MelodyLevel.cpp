/*
 * Runs a level in which the player repeats melodies by shooting note crystals, one melody per
 * cage. The texts are parsed on the first frame, and a playback routine then shows the current
 * melody while firing is locked. A crystal hit goes through OnCrystal and ProceedCrystal, which
 * compare it with the next expected note. A wrong note replays the melody from its start; a
 * finished one cracks the cage, pays the reward and waits for the bird to leave before the next
 * melody or the win. These timed steps share one routine slot through Run, so starting one cancels
 * the one before.
 */
#include "level/special/MelodyLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevelServices.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/special/Kletka.h"
#include "level/special/MelodyCrystal.h"
#include "level/special/MelodySymbol.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cctype>

namespace bd {

namespace {

// Also converts to upper case, so melody texts may be written in either case. The casts to
// unsigned char matter because isspace and toupper are undefined for negative char values.
std::string Trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    std::string out(text.substr(b, e - b));
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

// --- Parsing -------------------------------------------------------------------------------------

std::vector<MelodyLevel::Note> MelodyLevel::ParseNotes(std::string_view text, int melodyNum,
                                                       float delayFactor, std::vector<std::string>* warnings,
                                                       bool quiet) {
    // Each token is a letter A to G and a digit for the pause after it; further characters are
    // ignored. With delayFactor 0.5, "A4 C2" gives note 1 with delay 2.0 and note 3 with delay
    // 1.0. A bad token is reported and skipped, and the rest still counts.
    std::vector<Note> notes;
    const std::string upper = Trimmed(text);
    if (upper.empty()) return notes;
    const auto warn = [&](const char* what, int position) {
        const std::string message =
            std::string(what) + std::to_string(melodyNum) + " note " + std::to_string(position);
        if (!quiet) Log::Warning(message);
        if (warnings) warnings->push_back(message);
    };
    size_t start = 0;
    int position = 0;
    while (start <= upper.size()) {
        // Without a further space, find gives npos and min turns it into the text's end. The start
        // then moves past the size and the loop stops.
        const size_t end = std::min(upper.find(' ', start), upper.size());
        const std::string_view token(upper.data() + start, end - start);
        // Counts bad tokens too, so warnings give the place in the text. A double space yields an
        // empty token, which is reported and takes a position.
        ++position;
        if (token.size() < 2)
            warn("Error parsing Melody ", position);
        else if (token[0] < 'A' || token[0] > 'G')
            warn("Error note in Melody ", position);
        else if (token[1] < '0' || token[1] > '9')
            warn("Error note delay in Melody ", position);
        else
            notes.push_back(Note{token[0] - 64, delayFactor * static_cast<float>(token[1] - '0')});
        start = end + 1;
    }
    return notes;
}

const std::string& MelodyLevel::MelodyText(int index) const {
    const std::array<const std::string*, kMelodies> texts{&melody1, &melody2, &melody3,
                                                          &melody4, &melody5, &melody6};
    // An index out of range gets the nearest melody: 9 reads the last one, -1 the first.
    return *texts[static_cast<size_t>(std::clamp(index, 0, kMelodies - 1))];
}

void MelodyLevel::ParseSequences() {
    for (int i = 0; i < kMelodies; ++i)
        parsed_sequences[static_cast<size_t>(i)] = ParseNotes(MelodyText(i), i + 1, noteDelayFactor);
}

// --- Life ----------------------------------------------------------------------------------------

void MelodyLevel::OnCreate() {
    BaseLevel::OnCreate();
    instance = this;
}

void MelodyLevel::OnFirstFrame() {
    BaseLevel::OnFirstFrame();
    RocketManager* manager = rocketManager.get();
    if (Rocket* player = manager ? manager->GetRocket(true) : nullptr) player->ClearBalls(true, true, true);
    // Parsing must come before InitCurSequnce, which copies from the parsed melodies.
    ParseSequences();
    cur_cell = 0;
    InitCurSequnce();
    // The launcher stays disabled and hidden until OnLevelStartPlay.
    if (Rocket* rocket = Rocket::current.get()) rocket->SetDisabled(true);
    RocketManager::HideAllRocets();
}

void MelodyLevel::OnLevelStartPlay() {
    RocketManager::ShowAllRockets();
    if (Rocket* rocket = Rocket::current.get()) rocket->SetDisabled(false);
    BaseLevel::OnLevelStartPlay();
    TryOpenHelp(false);
    Run(FirstSeqRoutine());
}

void MelodyLevel::OnUpdate() {
    ProcessLevelInput();
}

void MelodyLevel::OnRelease() {
    if (instance.get() == this) instance.reset();
}

void MelodyLevel::ForceWin() {
    if (cells.empty()) return;
    // Jumps to the last cage, so that OnMelodyEnd moves cur_cell up to the cage count and takes
    // the winning path.
    cur_cell = CellsCount() - 1;
    OnMelodyEnd();
}

void MelodyLevel::Run(Routine routine) {
    // One sequence at a time: a new one replaces the running playback or pause.
    if (sequence_.IsRunning()) StopRoutine(sequence_);
    sequence_ = StartRoutine(std::move(routine));
}

// --- Sequences -----------------------------------------------------------------------------------

void MelodyLevel::InitCurSequnce() {
    cur_seq_index = 0;
    cur_sequence.clear();
    // A cage index beyond the parsed melodies leaves the sequence empty.
    if (cur_cell >= 0 && cur_cell < kMelodies) cur_sequence = parsed_sequences[static_cast<size_t>(cur_cell)];
    UpdateProgress();
}

Routine MelodyLevel::PlaySeqRoutine() {
    cur_symbol = 0;
    Rocket::disable_player_fire = true;
    co_await WaitForSeconds{melodyStartPause};
    // Iterates over a copy, because the routine is suspended between notes and cur_sequence must
    // be free to change meanwhile.
    const std::vector<Note> notes = cur_sequence;
    for (const Note& note : notes) {
        PlayCrystal(note.id, true);
        LightNextSymbol(true);
        co_await WaitForSeconds{note.delay};
    }
    // Playback has moved the symbol cursor; resetting it makes the player's own right notes light
    // the symbols from the first one again.
    cur_symbol = 0;
    Rocket::disable_player_fire = false;
}

Routine MelodyLevel::FirstSeqRoutine() {
    // The first melody waits for the help window (and any other window over the level) to close.
    Rocket::disable_player_fire = true;
    co_await WaitWhile{[] { return !States::play_level.is_current(); }};
    co_await PlaySeqRoutine();
}

Routine MelodyLevel::WrongRoutine() {
    Rocket::disable_player_fire = true;
    LightAllSymbols(false);
    co_await WaitForSeconds{afterWrongPause};
    // cur_cell has not changed, so this restarts the same melody from its first note.
    InitCurSequnce();
    co_await PlaySeqRoutine();
}

Routine MelodyLevel::NextCellRoutine(Ref<GameObject> bird, bool win) {
    Rocket::disable_player_fire = true;
    // The reference reads null once the bird is destroyed at the end of its flight. If no bird was
    // made, the wait ends at once.
    const auto flying = [bird] { return bird.get() != nullptr; };
    co_await WaitWhile{flying};
    if (win) {
        AchievementManager::Send(Achieve::EVENT::WIN_MUSICLEVEL);
        FinishLevel(LevelState::Result::WIN);
        co_return;
    }
    InitCurSequnce();
    co_await PlaySeqRoutine();
}

// --- Hits ----------------------------------------------------------------------------------------

void MelodyLevel::OnCrystal(MelodyCrystal* crystal, GameObject* object) {
    if (!crystal || !object || IsLevelEnded()) return;
    Ball* ball = object->GetComponentInParent<Ball>();
    // Thrown coins falling through a crystal are no shots.
    if (!ball || ball->state != Ball::State::FLY) return;
    // The shot is used up whether the note is right or wrong.
    ball->DestroyBall(true);
    ProceedCrystal(crystal->id);
}

bool MelodyLevel::GetNextResult(int id) {
    if (cur_seq_index >= static_cast<int>(cur_sequence.size())) return false;
    // The position advances on a wrong note as well; WrongRoutine sets it back to 0 through
    // InitCurSequnce after its pause.
    const int at = cur_seq_index++;
    UpdateProgress();
    return cur_sequence[static_cast<size_t>(at)].id == id;
}

void MelodyLevel::ProceedCrystal(int id) {
    const bool ok = GetNextResult(id);
    PlayCrystal(id, ok);
    if (ok) {
        // GetNextResult has already moved the index, so equality with the size means that this was
        // the last note.
        if (cur_seq_index < static_cast<int>(cur_sequence.size())) {
            LightNextSymbol(true);
        } else {
            LightAllSymbols(true);
            OnMelodyEnd();
        }
        return;
    }
    BaseLevelServices::PlaySound(&SoundDB::wrongCollisionBall);
    Run(WrongRoutine());
}

void MelodyLevel::PlayCrystal(int id, bool is_ok) {
    if (is_ok) {
        const SoundDB* db = SoundDB::instance;
        // Note ids start at 1 and the arrays at 0. The sound list and the crystal list are checked
        // separately, as their lengths may differ.
        if (db && id >= 1 && id <= static_cast<int>(db->notes.size()))
            SoundManager::Play(db->notes[static_cast<size_t>(id - 1)]);
    } else {
        BaseLevelServices::PlaySound(&SoundDB::wrongNote);
    }
    if (id >= 1 && id <= static_cast<int>(crystals.size()))
        if (MelodyCrystal* crystal = crystals[static_cast<size_t>(id - 1)].get()) crystal->Ping(is_ok);
}

void MelodyLevel::OnMelodyEnd() {
    if (cur_cell < 0 || cur_cell >= CellsCount()) return;
    Ref<Kletka> cage = cells[static_cast<size_t>(cur_cell)];
    // The slot is emptied while the local reference keeps the cage reachable for the steps below.
    cells[static_cast<size_t>(cur_cell)].reset();
    Vec3 at = transform().position();
    int reward = 0;
    Ref<GameObject> bird;
    if (Kletka* k = cage.get()) {
        reward = k->coinsReward;
        // Read before Crack, which detaches the effect and schedules its destruction.
        at = k->crackFX ? k->crackFX->transform().position() : k->transform().position();
        bird = k->Crack();
    }
    BaseLevelServices::PlaySound(&SoundDB::freeBird);
    // Both counters move before the progress update, so the freed cage counts in full and the next
    // melody starts at zero.
    cur_seq_index = 0;
    ++cur_cell;
    UpdateMelodyProgress();
    SpawnReward(at, reward);
    Run(NextCellRoutine(bird, cur_cell >= CellsCount()));
}

void MelodyLevel::UpdateMelodyProgress() {
    const int n = CellsCount();
    if (n <= 0) return;
    const float share = 1.0f / static_cast<float>(n);
    float k = static_cast<float>(cur_cell) * share;
    // Finished cages count whole and the current one by its notes: with 4 cages, one open and 3 of
    // 6 notes played, k is 0.25 + 0.5 * 0.25 = 0.375. After the last cage only the first term
    // remains.
    if (cur_cell < n && cur_cell < kMelodies) {
        const size_t len = parsed_sequences[static_cast<size_t>(cur_cell)].size();
        if (len > 0) k += static_cast<float>(cur_seq_index) / static_cast<float>(len) * share;
    }
    set_progress_k1(k);
}

void MelodyLevel::UpdateProgress() {
    BaseLevel::UpdateProgress();
    UpdateMelodyProgress();
}

// --- Symbols, bird, reward -----------------------------------------------------------------------

void MelodyLevel::LightNextSymbol(bool is_ok) {
    if (symbols.empty()) return;
    // Wraps to the first symbol when a melody has more notes than there are symbols.
    if (cur_symbol >= static_cast<int>(symbols.size()) || cur_symbol < 0) cur_symbol = 0;
    if (MelodySymbol* s = symbols[static_cast<size_t>(cur_symbol)].get()) s->Ping(is_ok);
    ++cur_symbol;
}

void MelodyLevel::LightAllSymbols(bool is_ok) {
    // The next single symbol to light is the first one again.
    cur_symbol = 0;
    for (const Ref<MelodySymbol>& ref : symbols)
        if (MelodySymbol* s = ref.get()) s->Ping(is_ok);
}

GameObject* MelodyLevel::FreePtica(Vec3 pos, Kletka& cage) {
    GameObject* bird = Resources::Instantiate(cage.ptica, pos, Quat::Identity());
    if (!bird) return nullptr;
    Sprite* birdSprite = bird->GetComponentInChildren<Sprite>();
    const Sprite* cageSprite = cage.kletaSprite.get();
    // A cage that is not mirrored, or has no sprite, sends the bird to the right and mirrors the
    // bird's sprite; a mirrored cage sends it left unchanged.
    const bool flipped = !cageSprite || !cageSprite->flipX;
    if (flipped && birdSprite) birdSprite->flipX = !birdSprite->flipX;
    const float x = flipped ? playZoneRect.xMax() + 1 : playZoneRect.xMin() - 1;
    // The target lies one unit outside the play zone. With xMax 8 the bird passes (4.5, 0) and
    // ends at (9, 1).
    TweenPtr flight = Tweens::PathAtSpeed(bird->transform(), {Vec3{x / 2, 0, pos.z}, Vec3{x, 1, pos.z}},
                                          cage.pticaFlyOutSpeed);
    // Destroying the bird here is what lets NextCellRoutine go on.
    ExtensionMethods::OnCompleteDestroy(*flight, bird);
    return bird;
}

void MelodyLevel::SpawnReward(Vec3 pos, int coins) {
    int sapphires = 0;
    int diamonds = 0;
    // Splits the reward into the three kinds by changing its arguments, so coins must be read only
    // after this call.
    GameManager::ChangeCoins(coins, sapphires, diamonds);
    const std::array<std::pair<COINT_TYPE, int>, 3> kinds{
        {{COINT_TYPE::COIN, coins}, {COINT_TYPE::SAPPHIRE, sapphires}, {COINT_TYPE::DIAMOND, diamonds}}};
    for (const auto& [kind, count] : kinds) {
        // The index restarts for each kind, so the limit on thrown pieces applies to each kind
        // separately.
        for (int i = 0; i < count; ++i) {
            // A piece past the first fifty, or one the level's coin limit refuses, is credited at once.
            if (i < kMaxThrownPieces && ThrowCoinFrom(pos, kind)) continue;
            AddMoney(kind);
            BaseLevelServices::PlaySound(&SoundDB::getCoin);
        }
    }
}

} // namespace bd
