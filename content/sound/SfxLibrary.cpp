/*
 * Synthesises sound effects on demand as vectors of samples. Named effects live in one table that
 * pairs a length with a drawing function; Make finds the entry, creates a Synth of that length,
 * lets the function mix its layers in and then normalises the result. MakeNote, MakeCollapse and
 * MakeSpell skip the table and compute their pitch from a number, wrapping it into range first.
 * TableNames and LevelNames are written out by hand and split the table's keys between them, so a
 * recipe and its name in one of those lists have to be changed together.
 */
#include "content/sound/SfxLibrary.h"

#include "content/sound/Synth.h"

#include <functional>
#include <map>

namespace bd {

namespace {

using W = Synth::Wave;
using Recipe = std::function<void(Synth&)>;

// One table entry. The length in seconds sizes the Synth before the drawing function runs, so the
// start times and lengths of a recipe's layers have to be planned against it.
struct Sfx {
    float seconds;
    Recipe draw;
};

// Plays the notes in list order at a fixed spacing: with at 0 and step 0.08 they start at 0, 0.08,
// 0.16 and so on. The length of a note is independent of the step, so a len above the step makes
// neighbours overlap. The last note ends at its own start plus len, which is the figure to compare
// with the entry's seconds. An empty list draws nothing.
void Arp(Synth& s, float at, float step, std::initializer_list<int> notes, W wave, float amp, float len) {
    float t = at;
    for (int n : notes) {
        s.Tone(t, len, Synth::Note(n), Synth::Note(n), wave, amp, 0.004f, 2);
        t += step;
    }
}

// Follows the same timing rule as Arp, but strikes each note with Bell, which is given one pitch
// rather than a start and an end pitch.
void Chimes(Synth& s, float at, float step, std::initializer_list<int> notes, float amp, float len) {
    float t = at;
    for (int n : notes) {
        s.Bell(t, len, Synth::Note(n), amp);
        t += step;
    }
}

// Three layers begin together: a noise of 0.9 s, a burst of 0.15 s and a sine that falls to 0.4 of
// its starting pitch, so 120 drops to 48 and 90 to 36. The long noise sets the least length an
// entry needs; both rocket entries give it 1.0 s.
void Explosion(Synth& s, float low) {
    s.Noise(0, 0.9f, 0.9f, 0.25f, 0.002f, 2.5f);
    s.Noise(0, 0.15f, 0.6f, 0.9f, 0.001f, 3);
    s.Tone(0, 0.6f, low, low * 0.4f, W::Sine, 0.8f, 0.002f, 2);
}

// Built on the first call and kept for the rest of the run, so iterators into it stay valid
// between calls. The transparent comparator std::less<> lets find take a string_view without
// building a std::string. Keys must be unique: a map holds one entry per key, so a repeated name
// would be dropped without a message.
const std::map<std::string, Sfx, std::less<>>& Recipes() {
    static const std::map<std::string, Sfx, std::less<>> r = {
        {"collisionBall",
         {0.15f,
          [](Synth& s) {
              // The noise is over after 0.04 s and leaves the falling sine to carry on to 0.1 s.
              s.Noise(0, 0.04f, 0.6f, 0.5f);
              s.Tone(0, 0.1f, 260, 160, W::Sine, 0.7f, 0.001f, 3);
          }}},
        {"wrongCollisionBall",
         {0.25f, [](Synth& s) { s.Tone(0, 0.22f, 120, 95, W::Square, 0.6f, 0.003f, 1.5f); }}},
        {"buttonClick", {0.06f, [](Synth& s) { s.Tone(0, 0.05f, 1400, 1100, W::Sine, 0.7f, 0.001f, 3); }}},
        {"checkBoxClick",
         {0.12f,
          [](Synth& s) {
              // Two ticks, the second 1.5 times higher and starting 0.01 s after the first has
              // ended, so they are heard apart.
              s.Tone(0, 0.04f, 900, 900, W::Sine, 0.6f, 0.001f, 3);
              s.Tone(0.05f, 0.05f, 1350, 1350, W::Sine, 0.6f, 0.001f, 3);
          }}},
        {"playerShot",
         {0.2f,
          [](Synth& s) {
              s.Tone(0, 0.16f, 950, 320, W::Triangle, 0.7f, 0.002f, 1.5f);
              s.Noise(0, 0.06f, 0.3f, 0.7f);
          }}},
        {"swapBalls",
         {0.18f,
          [](Synth& s) {
              // The second tone picks up at 0.08 s and at 900, just where the first one stops, so
              // the pitch rises and falls in one sweep.
              s.Tone(0, 0.08f, 420, 900, W::Sine, 0.6f, 0.003f, 1);
              s.Tone(0.08f, 0.08f, 900, 500, W::Sine, 0.5f, 0.003f, 1.5f);
          }}},
        {"enemyShot", {0.2f, [](Synth& s) { s.Tone(0, 0.16f, 700, 210, W::Square, 0.5f, 0.002f, 1.5f); }}},
        {"spellUsePowerup",
         {0.5f,
          [](Synth& s) {
              // The last of the five notes starts at 4 * 0.08 = 0.32 s and ends at 0.5 s, the
              // entry's whole length, so another note or a wider step needs a longer entry.
              Arp(s, 0, 0.08f, {60, 64, 67, 72, 76}, W::Triangle, 0.5f, 0.18f);
          }}},
        {"spellUseShield",
         {0.7f,
          [](Synth& s) {
              // A root, its fifth and its octave sound together; with no third the chord is
              // neither major nor minor.
              for (int n : {48, 55, 60})
                  s.Tone(0, 0.65f, Synth::Note(n), Synth::Note(n), W::Saw, 0.25f, 0.08f, 1, 0.3f);
          }}},
        {"spellUseReflect",
         {0.6f,
          [](Synth& s) {
              // Up and back down: the second sweep starts at 0.25 s from the 1500 that the first
              // one reached. The tones end at 0.5 s, which leaves 0.1 s of the entry for the echo.
              s.Tone(0, 0.25f, 500, 1500, W::Sine, 0.5f, 0.01f, 0.5f);
              s.Tone(0.25f, 0.25f, 1500, 700, W::Sine, 0.5f, 0.002f, 1.5f);
              s.Echo(0.09f, 0.35f);
          }}},
        {"playerDamage",
         {0.4f,
          [](Synth& s) {
              s.Noise(0, 0.3f, 0.6f, 0.4f);
              s.Tone(0, 0.35f, 400, 80, W::Saw, 0.5f, 0.002f, 1.5f);
          }}},
        {"enemyDamage",
         {0.35f,
          [](Synth& s) {
              s.Noise(0, 0.25f, 0.5f, 0.6f);
              s.Tone(0, 0.3f, 600, 140, W::Square, 0.4f, 0.002f, 1.5f);
          }}},
        {"addShot",
         {0.25f,
          [](Synth& s) {
              Arp(s, 0, 0.08f, {72, 79}, W::Sine, 0.6f, 0.15f);
          }}},
        {"duelWin",
         {1.3f,
          [](Synth& s) {
              // The three steps start at 0, 0.14 and 0.28 s, so the chord at 0.42 s lands on the
              // next beat of the same pulse and continues the climb from 67 to 72. A change of
              // step has to move the chord too.
              Arp(s, 0, 0.14f, {60, 64, 67}, W::Square, 0.35f, 0.2f);
              for (int n : {72, 76, 79})
                  s.Tone(0.42f, 0.85f, Synth::Note(n), Synth::Note(n), W::Triangle, 0.3f, 0.01f, 1.2f, 0.15f);
          }}},
        {"duelLoose",
         {1.3f,
          [](Synth& s) {
              // The three steps sink by a semitone, and the closing glide from 63 to 62 enters at
              // 3 * 0.25 = 0.75 s. It ends at 1.3 s, together with the entry.
              Arp(s, 0, 0.25f, {67, 66, 65}, W::Square, 0.35f, 0.3f);
              s.Tone(0.75f, 0.55f, Synth::Note(63), Synth::Note(62), W::Square, 0.35f, 0.01f, 1, 0.3f);
          }}},
        {"loaded", {0.1f, [](Synth& s) { s.Tone(0, 0.08f, 240, 200, W::Sine, 0.6f, 0.001f, 3); }}},
        {"candleOn", {0.35f, [](Synth& s) { s.Noise(0, 0.32f, 0.6f, 0.2f, 0.15f, 1); }}},
        {"candleOff", {0.3f, [](Synth& s) { s.Noise(0, 0.28f, 0.7f, 0.35f, 0.003f, 2.5f); }}},
        {"airplaneDown",
         {1.3f,
          [](Synth& s) {
              s.Tone(0, 1.2f, 900, 90, W::Saw, 0.45f, 0.01f, 0.7f);
              // Starts under the last 0.3 s of the falling tone and outlasts it by 0.1 s, up to
              // the end of the entry.
              s.Noise(0.9f, 0.4f, 0.6f, 0.3f);
          }}},
        {"ravenDestroyed",
         {0.45f,
          [](Synth& s) {
              s.Noise(0, 0.08f, 0.6f, 0.8f);
              s.Tone(0.05f, 0.35f, 650, 300, W::Saw, 0.4f, 0.01f, 1.5f, 1.0f);
          }}},
        {"coindDrop",
         {0.6f,
          [](Synth& s) {
              // One pitch struck three times, with gaps of 0.18 and then 0.12 s and less volume
              // each time, like a coin settling.
              s.Bell(0, 0.25f, 2100, 0.5f);
              s.Bell(0.18f, 0.2f, 2100, 0.35f);
              s.Bell(0.3f, 0.2f, 2100, 0.2f);
          }}},
        {"getCoin",
         {0.35f,
          [](Synth& s) {
              // The higher note enters exactly as this one ends at 0.08 s, and it is held about
              // three times as long.
              s.Tone(0, 0.08f, 1318, 1318, W::Square, 0.35f, 0.002f, 1);
              s.Tone(0.08f, 0.25f, 1760, 1760, W::Square, 0.35f, 0.002f, 2);
          }}},
        {"beginTurn",
         {0.3f,
          [](Synth& s) {
              // The same two notes as endTurn in the opposite order, so the pair reads as opening
              // and closing; change them together.
              Arp(s, 0, 0.1f, {69, 76}, W::Triangle, 0.6f, 0.18f);
          }}},
        {"endTurn",
         {0.3f,
          [](Synth& s) {
              Arp(s, 0, 0.1f, {76, 69}, W::Triangle, 0.6f, 0.18f);
          }}},
        {"buySound",
         {0.5f,
          [](Synth& s) {
              s.Noise(0, 0.06f, 0.4f, 0.9f);
              s.Bell(0.05f, 0.4f, 2637, 0.5f);
          }}},
        {"airplaneFire",
         {0.15f,
          [](Synth& s) {
              s.Noise(0, 0.1f, 0.6f, 0.8f);
              s.Tone(0, 0.1f, 1200, 400, W::Square, 0.3f, 0.001f, 2);
          }}},
        {"airplaneFireBig",
         {0.45f,
          [](Synth& s) {
              s.Noise(0, 0.4f, 0.8f, 0.35f);
              s.Tone(0, 0.35f, 300, 60, W::Sine, 0.8f, 0.001f, 2);
          }}},
        {"airplaneFireFail",
         {0.2f,
          [](Synth& s) {
              // Two dry clicks with 0.04 s of silence between them, the second one lower.
              s.Tone(0, 0.04f, 300, 300, W::Square, 0.4f, 0.001f, 3);
              s.Tone(0.08f, 0.04f, 250, 250, W::Square, 0.4f, 0.001f, 3);
          }}},
        {"wrongNote",
         {0.5f,
          [](Synth& s) {
              // 440 and 466 are a semitone apart, and sounding both at once gives a harsh clash.
              s.Tone(0, 0.45f, 440, 440, W::Saw, 0.35f, 0.005f, 2);
              s.Tone(0, 0.45f, 466, 466, W::Saw, 0.35f, 0.005f, 2);
          }}},
        {"freeBird",
         {0.7f,
          [](Synth& s) {
              // Four equal rising chirps, one every 0.15 s with 0.05 s between them; the last ends
              // at 0.55 s.
              for (int i = 0; i < 4; ++i)
                  s.Tone(i * 0.15f, 0.1f, 2200, 3400, W::Sine, 0.4f, 0.005f, 1.5f);
          }}},
        {"newAchievementHorn",
         {1.3f,
          [](Synth& s) {
              for (int n : {55, 62, 67})
                  s.Tone(0, 1.2f, Synth::Note(n), Synth::Note(n), W::Saw, 0.25f, 0.15f, 1.2f, 0.1f);
          }}},
        {"playerRocketExplosion", {1.0f, [](Synth& s) { Explosion(s, 120); }}},
        {"enemyRocketExplosion", {1.0f, [](Synth& s) { Explosion(s, 90); }}},
        // The candle ring's purge, and the crackles of its warning sparks.
        {"candleRingPurge",
         {0.9f,
          [](Synth& s) {
              s.Noise(0, 0.6f, 0.7f, 0.5f, 0.005f, 2);
              s.Tone(0, 0.8f, 420, 90, W::Square, 0.35f, 0.005f, 1.5f, 0.3f);
          }}},
        {"candleRingSpark1", {0.18f, [](Synth& s) { s.Noise(0, 0.15f, 0.6f, 0.9f, 0.001f, 4); }}},
        {"candleRingSpark2",
         {0.2f,
          [](Synth& s) {
              // The second crackle begins as the first ends, so the two run on as one uneven
              // burst.
              s.Noise(0, 0.08f, 0.6f, 0.8f, 0.001f, 4);
              s.Noise(0.08f, 0.1f, 0.4f, 0.95f, 0.001f, 4);
          }}},
        {"candleRingSpark3",
         {0.22f,
          [](Synth& s) {
              s.Noise(0, 0.12f, 0.5f, 0.85f, 0.001f, 3);
              s.Tone(0, 0.12f, 2600, 1800, W::Sine, 0.25f, 0.001f, 3);
          }}},
        {"wispDie",
         {0.8f,
          [](Synth& s) {
              s.Tone(0, 0.7f, 1800, 500, W::Sine, 0.4f, 0.01f, 1.2f, 0.5f);
              s.Echo(0.12f, 0.4f);
          }}},
        {"beetleDie",
         {0.4f,
          [](Synth& s) {
              s.Noise(0, 0.15f, 0.7f, 0.6f);
              s.Tone(0, 0.35f, 300, 90, W::Square, 0.35f, 0.002f, 1.5f);
          }}},
        {"addLife",
         {0.6f,
          [](Synth& s) {
              // Climbs a major chord to its octave, while looseLife falls through a minor one, so
              // the two differ in direction as well as in mood.
              Arp(s, 0, 0.09f, {72, 76, 79, 84}, W::Sine, 0.5f, 0.25f);
          }}},
        {"looseLife",
         {0.6f,
          [](Synth& s) {
              Arp(s, 0, 0.12f, {72, 67, 63, 60}, W::Triangle, 0.5f, 0.25f);
          }}},
        {"addGoldCoin",
         {0.35f,
          [](Synth& s) {
              // Goes up five semitones to 93; looseGoldCoint starts on that 93 and drops seven.
              Chimes(s, 0, 0.07f, {88, 93}, 0.5f, 0.25f);
          }}},
        {"looseGoldCoint",
         {0.35f,
          [](Synth& s) {
              Chimes(s, 0, 0.07f, {93, 86}, 0.5f, 0.25f);
          }}},
        {"windowShow",
         {0.3f,
          [](Synth& s) {
              s.Noise(0, 0.25f, 0.5f, 0.15f, 0.1f, 1.5f);
              s.Tone(0, 0.2f, 300, 600, W::Sine, 0.25f, 0.05f, 1.5f);
          }}},
        {"dieHearth",
         {0.5f,
          [](Synth& s) {
              // Two low thumps, the second 0.18 s later, a little lower and quieter, as in a
              // heartbeat.
              s.Tone(0, 0.12f, 70, 50, W::Sine, 0.9f, 0.002f, 2);
              s.Tone(0.18f, 0.14f, 65, 45, W::Sine, 0.8f, 0.002f, 2);
          }}},
        {"ressurrection",
         {1.3f,
          [](Synth& s) {
              // The start time comes from the pitch: 60 starts at 0, 64 at 0.12, 67 at 0.21 and 72
              // at 0.36 s, so the chord builds from the bottom. Changing a note therefore also
              // moves it in time, and one below 60 would get a negative start.
              for (int n : {60, 64, 67, 72})
                  s.Tone((n - 60) * 0.03f, 1.2f, Synth::Note(n), Synth::Note(n), W::Triangle, 0.25f, 0.3f, 1,
                         0.2f);
              // The chimes join at 0.6 s, when all four chord notes have entered, and the last
              // ends at 0.76 + 0.5 = 1.26 s.
              Chimes(s, 0.6f, 0.08f, {84, 88, 91}, 0.3f, 0.5f);
          }}},
        {"buyBundle",
         {0.7f,
          [](Synth& s) {
              s.Noise(0, 0.06f, 0.4f, 0.9f);
              // The last of the four chimes starts at 0.26 s and ends at 0.61 s, inside the
              // entry's 0.7 s.
              Chimes(s, 0.05f, 0.07f, {84, 88, 91, 96}, 0.4f, 0.35f);
          }}},
        {"bonusActivation",
         {0.5f,
          [](Synth& s) {
              Chimes(s, 0, 0.05f, {79, 83, 86, 91, 95}, 0.4f, 0.25f);
          }}},
        {"addCrystals",
         {0.5f,
          [](Synth& s) {
              // 91, 95, 98 is a rising major chord. looseCrystals comes down between the same
              // outer notes with 94 in the middle, which makes it minor.
              Chimes(s, 0, 0.06f, {91, 95, 98}, 0.45f, 0.35f);
          }}},
        {"looseCrystals",
         {0.5f,
          [](Synth& s) {
              Chimes(s, 0, 0.06f, {98, 94, 91}, 0.45f, 0.35f);
          }}},
        {"showSelectBall", {0.15f, [](Synth& s) { s.Tone(0, 0.12f, 500, 800, W::Sine, 0.5f, 0.003f, 2); }}},
        {"onBallSelected",
         {0.2f,
          [](Synth& s) {
              Arp(s, 0, 0.06f, {76, 83}, W::Sine, 0.5f, 0.12f);
          }}},
        {"star1Show", {0.6f, [](Synth& s) { s.Bell(0, 0.55f, Synth::Note(84), 0.6f); }}},
        {"star2Show", {0.6f, [](Synth& s) { s.Bell(0, 0.55f, Synth::Note(88), 0.6f); }}},
        {"star3Show", {0.6f, [](Synth& s) { s.Bell(0, 0.55f, Synth::Note(91), 0.6f); }}},
        {"compliteLevel",
         {1.6f,
          [](Synth& s) {
              // The run's last note lasts from 0.36 to 0.56 s, so it laps over the chord that
              // enters at 0.5 s and no gap is heard.
              Arp(s, 0, 0.12f, {67, 72, 76, 79}, W::Square, 0.3f, 0.2f);
              for (int n : {72, 76, 79, 84})
                  s.Tone(0.5f, 1.0f, Synth::Note(n), Synth::Note(n), W::Triangle, 0.25f, 0.01f, 1.3f, 0.1f);
          }}},
        {"unblockLevel",
         {0.6f,
          [](Synth& s) {
              s.Tone(0, 0.05f, 400, 400, W::Square, 0.4f, 0.001f, 3);
              Chimes(s, 0.08f, 0.08f, {79, 84}, 0.5f, 0.4f);
          }}},
        {"getOneGift",
         {0.5f,
          [](Synth& s) {
              Chimes(s, 0, 0.06f, {84, 91}, 0.5f, 0.35f);
          }}},
        {"getAllGifts",
         {1.0f,
          [](Synth& s) {
              // Seven chimes spread a major chord over two octaves; the last starts at 0.42 s and
              // ends at 0.87 s.
              Chimes(s, 0, 0.07f, {72, 76, 79, 84, 88, 91, 96}, 0.4f, 0.45f);
          }}},
        {"starCollected1",
         {0.45f,
          [](Synth& s) {
              // The three starCollected entries share their timing and begin at 84, 86 and 88, so
              // each later one sounds higher.
              Chimes(s, 0, 0.05f, {84, 88}, 0.5f, 0.35f);
          }}},
        {"starCollected2",
         {0.45f,
          [](Synth& s) {
              Chimes(s, 0, 0.05f, {86, 89}, 0.5f, 0.35f);
          }}},
        {"starCollected3",
         {0.45f,
          [](Synth& s) {
              Chimes(s, 0, 0.05f, {88, 91}, 0.5f, 0.35f);
          }}},
        {"crystalsCollected",
         {0.6f,
          [](Synth& s) {
              Chimes(s, 0, 0.05f, {93, 96, 100, 105}, 0.4f, 0.35f);
          }}},
        {"scoresGrow", {0.05f, [](Synth& s) { s.Tone(0, 0.04f, 1800, 1800, W::Square, 0.25f, 0.001f, 3); }}},
        {"sendLetter",
         {0.35f,
          [](Synth& s) {
              s.Noise(0, 0.3f, 0.5f, 0.2f, 0.05f, 1.5f);
              s.Tone(0, 0.3f, 400, 1200, W::Sine, 0.25f, 0.02f, 1.5f);
          }}},
        {"showKey",
         {0.8f,
          [](Synth& s) {
              Chimes(s, 0, 0.1f, {81, 85, 88}, 0.45f, 0.5f);
              s.Echo(0.15f, 0.3f);
          }}},
        {"enemyBonusActivate",
         {0.7f,
          [](Synth& s) {
              // Two stacked minor thirds make a diminished chord, which sounds unsettled.
              for (int n : {43, 46, 49})
                  s.Tone(0, 0.65f, Synth::Note(n), Synth::Note(n), W::Saw, 0.28f, 0.02f, 1.3f, 0.3f);
          }}},
        {"enemyBonusFly",
         {0.4f,
          [](Synth& s) {
              s.Noise(0, 0.35f, 0.45f, 0.25f, 0.08f, 1.2f);
              s.Tone(0, 0.35f, 900, 300, W::Sine, 0.2f, 0.05f, 1.5f);
          }}},
        {"timerEnd",
         {0.8f,
          [](Synth& s) {
              // Beeps at 0, 0.25 and 0.5 s with 0.1 s of silence between them; the last ends at
              // 0.65 s.
              for (int i = 0; i < 3; ++i)
                  s.Tone(i * 0.25f, 0.15f, 1000, 1000, W::Square, 0.4f, 0.002f, 0.5f);
          }}},
    };
    return r;
}

} // namespace

// The names stand in an order of their own, whereas walking the map would give them sorted. The
// candleRing recipes are left out here and come from LevelNames instead. A name added here without
// a recipe would get an empty vector from Make.
const std::vector<std::string>& SfxLibrary::TableNames() {
    static const std::vector<std::string> names = {"collisionBall",
                                                   "wrongCollisionBall",
                                                   "buttonClick",
                                                   "checkBoxClick",
                                                   "playerShot",
                                                   "swapBalls",
                                                   "enemyShot",
                                                   "spellUsePowerup",
                                                   "spellUseShield",
                                                   "spellUseReflect",
                                                   "playerDamage",
                                                   "enemyDamage",
                                                   "addShot",
                                                   "duelWin",
                                                   "duelLoose",
                                                   "loaded",
                                                   "candleOn",
                                                   "candleOff",
                                                   "airplaneDown",
                                                   "ravenDestroyed",
                                                   "coindDrop",
                                                   "getCoin",
                                                   "beginTurn",
                                                   "endTurn",
                                                   "buySound",
                                                   "airplaneFire",
                                                   "airplaneFireBig",
                                                   "airplaneFireFail",
                                                   "wrongNote",
                                                   "freeBird",
                                                   "newAchievementHorn",
                                                   "playerRocketExplosion",
                                                   "enemyRocketExplosion",
                                                   "wispDie",
                                                   "beetleDie",
                                                   "addLife",
                                                   "looseLife",
                                                   "addGoldCoin",
                                                   "looseGoldCoint",
                                                   "windowShow",
                                                   "dieHearth",
                                                   "ressurrection",
                                                   "buyBundle",
                                                   "bonusActivation",
                                                   "addCrystals",
                                                   "looseCrystals",
                                                   "showSelectBall",
                                                   "onBallSelected",
                                                   "star1Show",
                                                   "star2Show",
                                                   "star3Show",
                                                   "compliteLevel",
                                                   "unblockLevel",
                                                   "getOneGift",
                                                   "getAllGifts",
                                                   "starCollected1",
                                                   "starCollected2",
                                                   "starCollected3",
                                                   "crystalsCollected",
                                                   "scoresGrow",
                                                   "sendLetter",
                                                   "showKey",
                                                   "enemyBonusActivate",
                                                   "enemyBonusFly",
                                                   "timerEnd"};
    return names;
}

// Holds the keys that TableNames leaves out; Make draws them in the same way as the others.
const std::vector<std::string>& SfxLibrary::LevelNames() {
    static const std::vector<std::string> names = {"candleRingPurge", "candleRingSpark1", "candleRingSpark2",
                                                   "candleRingSpark3"};
    return names;
}

// An unknown name gives an empty vector, so a caller has to allow for no samples at all. Nothing
// is cached here: each call for a known name renders the effect again in a fresh Synth.
std::vector<float> SfxLibrary::Make(std::string_view name) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return {};
    Synth s(it->second.seconds);
    it->second.draw(s);
    // Comes after the layers are mixed: the volumes in a recipe set the balance between its
    // layers, and this step the final level.
    s.Normalize(0.8f);
    return s.Take();
}

// Strikes one bell from a major scale that starts at note 72. The index wraps round, so with seven
// notes index 8 becomes 1 and gives 74. A remainder in C++ can be negative, hence the second
// addition and remainder, which keep the array access in range.
std::vector<float> SfxLibrary::MakeNote(int index) {
    static const int scale[kNotes] = {72, 74, 76, 77, 79, 81, 83};
    Synth s(0.8f);
    s.Bell(0, 0.75f, Synth::Note(scale[((index % kNotes) + kNotes) % kNotes]), 0.6f);
    s.Normalize(0.7f);
    return s.Take();
}

std::vector<float> SfxLibrary::MakeCollapse(int type) {
    // Pentatonic steps so neighbouring colours sound apart.
    static const int steps[5] = {0, 2, 4, 7, 9};
    // Wraps the type into 0 to 13 for negative values too: 14 becomes 0, and -1 becomes -1 + 14 =
    // 13.
    int t = ((type % 14) + 14) % 14;
    // Evaluated from the left, 12 * (t / 5) / 2 adds six semitones for each full group of five
    // types. Type 4 gives 72 + 0 + 9 = 81, type 5 gives 72 + 6 + 0 = 78 and type 13 gives 72 + 12
    // + 7 = 91. The fourteen results are all different; dividing before multiplying by 12 would
    // break that.
    int midi = 72 + 12 * (t / 5) / 2 + steps[t % 5];
    Synth s(0.45f);
    s.Noise(0, 0.06f, 0.7f, 0.7f);
    s.Tone(0, 0.08f, 500, 900, Synth::Wave::Sine, 0.5f, 0.001f, 2);
    // The bell carries the type's pitch and enters 0.03 s into the noise and sweep, which are the
    // same for every type.
    s.Bell(0.03f, 0.4f, Synth::Note(midi), 0.5f);
    s.Normalize(0.8f);
    return s.Take();
}

// Builds a spell's sound on a root note taken from its type, wrapped as in MakeCollapse. Steps of
// seven semitones visit all twelve notes of an octave before one repeats, and types 12 and 13 move
// up an octave: type 0 gives 48, type 1 gives 55, type 2 gives 50, type 12 gives 60 and type 13
// gives 67.
std::vector<float> SfxLibrary::MakeSpell(int type) {
    const int t = ((type % 14) + 14) % 14;
    // The colour's root in a circle of fifths, so that no two colours share a chord.
    const int root = 48 + (t * 7) % 12 + 12 * (t / 12);
    // Neighbouring types differ in waveform as well as in root.
    const W wave = t % 2 == 0 ? W::Triangle : W::Sine;
    Synth s(0.9f);
    // Slides up a full octave and arrives on the root that the arpeggio is built on.
    s.Tone(0, 0.5f, Synth::Note(root - 12), Synth::Note(root), wave, 0.5f, 0.08f, 1.5f);
    // A major chord with its octave, starting at 0.1, 0.17, 0.24 and 0.31 s. Each note lasts 0.35
    // s, so all four overlap, and the last ends at 0.66 s, within the 0.9 s buffer.
    Arp(s, 0.1f, 0.07f, {root, root + 4, root + 7, root + 12}, wave, 0.4f, 0.35f);
    s.Noise(0.05f, 0.4f, 0.15f, 0.6f, 0.1f, 2);
    s.Normalize(0.75f);
    return s.Take();
}

} // namespace bd
