#pragma once

#include "engine/core/Math.h"
#include "level/Rocket.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace bd {

class Railroad;
enum class BALL_TYPE : int32_t;

// A scripted player of classic levels. Once per frame it looks at the chains and at the current
// launcher and does only what a player could: moves or turns the launcher, swaps its pair and
// fires. It reads the chains to choose a shot and never changes them.
//
// Its choice: a shot that collapses a run, valued by the balls it removes with the chain reaction
// after it, the roll-backs it sets off (gaps that close, a train's rear), how near the hole the
// run is (most of all when a head is close to it, or in the way of one) and how soon the shot
// lands; swapping first when only the next ball has one. Else a ball beside one of its colour, far
// from the hole; else a shot past every chain; else the least harmful insertion. Each shot leads
// its moving target along its road (the ball's speed, its train's braking or speeding up, the
// flight time) and is fired only when the launcher's present aim is predicted to put the ball in
// the planned place, on the planned side of the ball it meets.
class ScriptedPlayer final {
public:
    // What the shots are for: clearing the chains, or missing on purpose (each ball goes where it
    // matches neither neighbour).
    enum class Intent { Clear, Miss };

    ScriptedPlayer() = default;
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Puts the new profile, once the game has made it, at level `level`: every earlier level open,
    // no upgrades, every lesson shown and the swap put to use (so no lesson holds the launcher).
    // Call it before each frame until it answers true.
    static bool PlaceProfile(int level);

    // One step of play; call it once per frame, after the frame. Does nothing while no classic
    // level plays or its launcher is busy. Answers true when it fired in this step.
    bool Step();

    // A choice made elsewhere (a shot search): the chain ball to put the shot beside and the colour
    // to fire, one of the launcher's two. The player still aims, leads and fires on its own, and
    // puts the ball on the side of the target that is worth more.
    struct Choice {
        BallRef target;
        BALL_TYPE colour{};
    };
    // Asked once for each shot when set; none, or a choice that cannot be lined up within a few
    // steps, lets the player's own choice play.
    std::function<std::optional<Choice>()> chooser;

    // When set, the player holds a game pad instead of the pointer: it pushes the stick toward its
    // aim (-1, 0 or 1 given to `stick`) and presses fire (`fire`) rather than moving and firing the
    // launcher itself, and it does not swap. Only sliding launchers are played this way.
    struct PadHands {
        std::function<void(float)> stick;
        std::function<void()> fire;
    };
    std::optional<PadHands> pad;

    Intent intent = Intent::Clear;
    // Shots fired, swaps made, and shots planned to collapse a run.
    int shots = 0;
    int swaps = 0;
    int collapseShots = 0;

private:
    // A chain ball as seen in this step.
    struct Seen {
        Ball* ball = nullptr;
        BALL_TYPE type{};
        Vec3 pos;
        Vec3 roadDir;    // the way its road runs, toward the hole
        float dist = 0;  // route distance of its centre
        float speed = 0; // along the road, units per second (negative toward the start)
        // A ball its train's engine drives changes speed with it, toward `toSpeed`.
        float accel = 0;
        float toSpeed = 0;
        int chain = 0;
        int line = -1;        // position in its chain's line; -1 when it collapses before any shot lands
        bool shields = false; // stands between the launcher and a head near the hole
    };
    // A row of chain balls, rear to front: which balls, their colours, whether each touches the
    // next, whether each is linked to the next (touches it or is being drawn to it), and whether
    // each is still going in (its match is not checked yet).
    struct Line {
        std::vector<int> id; // index into seen_; -1 for the ball a shot puts in
        std::vector<BALL_TYPE> type;
        std::vector<char> touch;
        std::vector<char> link;
        std::vector<char> pending;
        // The rear ball is the train's last wagon: a collapse there rolls the train back.
        bool rearIsTail = false;
    };
    // What a shot sets off: chain balls removed, gaps that close with matching ends (each rolls
    // its train back), whether a collapse took the train's rear, and the run the ball joins.
    struct Outcome {
        int removed = 0;
        int joins = 0;
        bool tail = false;
        bool shield = false; // a ball removed stands in front of a head near the hole
        int run = 0;
    };
    // One train: its road and its line once the collapses under way are done.
    struct Chain {
        const Railroad* road = nullptr;
        Line line;
        float holeLeft = 0;  // route distance from the head to the hole
        bool danger = false; // the head is close to the hole
        int headBlock = 0;   // the first line position of the run of touching balls at the head
    };
    // A way of placing a ball: at `ball`'s front (toward the hole) or rear side, or past every
    // chain (ball -1).
    struct Place {
        int ball = -1;
        bool front = false;
    };
    enum class Tier { None = 0, Plain = 1, Pass = 2, Pair = 3, Collapse = 4 };
    struct Value {
        Tier tier = Tier::None;
        float score = 0;
        int removed = 0;
    };
    struct Shot {
        Vec3 origin;
        Vec3 dir;
    };
    struct Plan {
        BallRef target; // none for a shot past every chain
        bool front = false;
        BALL_TYPE colour{};
        Value value;
        Vec3 cursor;
        int frames = 0;
    };

    // The chains as they are in this step, each settled.
    void See(const Rocket& rocket);
    // Takes out the runs that collapse before any shot lands: those with a ball still going in or
    // a gap closing.
    void Settle(Line& line) const;
    // Collapses the run through position `k` when it has three balls or more, then each run a
    // closing gap makes; adds what it removed to `out`.
    void Collapse(Line& line, int k, Outcome& out) const;
    // Chooses the next shot (swapping first when it is the next ball's); false when there is
    // none worth firing yet.
    bool MakePlan(Rocket& rocket);
    // An aim whose shot meets no chain ball, nearest the present one.
    bool FindPass(const Rocket& rocket, Vec3& cursor) const;
    // The value of putting `colour` at `place`.
    Value ValueOf(Place place, BALL_TYPE colour) const;
    // What putting `colour` in at `place` sets off.
    Outcome Effect(Place place, BALL_TYPE colour) const;
    // The same on a line: the ball goes in at the front or rear side of line position `at`.
    Outcome Insert(Line& line, int at, bool front, BALL_TYPE colour) const;
    // What a shot at this ball's place is worth per second it takes.
    float RateOf(const Seen& s) const;
    // Where the cursor goes for a shot fired in the next frame to meet `place`.
    bool Aim(const Rocket& rocket, Place place, Vec3& cursor) const;
    // The point of a ball, as a unit vector from its centre, where a shot flying along `shot`
    // touches it nearest the direction `want`.
    static Vec3 SideContact(Vec3 want, Vec3 shot);
    // The shot the launcher fires now, or once it follows `cursor`.
    Shot ShotNow(const Rocket& rocket) const;
    Shot ShotFor(const Rocket& rocket, Vec3 cursor) const;
    // The first chain ball a shot meets, `lead` seconds from now, and on which side.
    Place FirstHit(const Shot& shot, float lead) const;
    // Where the ball is `t` seconds from now, moved `along` its road.
    Vec3 Predict(const Seen& s, float t, float along) const;
    // How far the ball rolls along its road in `t` seconds.
    static float Travel(const Seen& s, float t);
    // A shot of `colour` that meets `hit` does what the plan is for.
    bool Accepts(const Plan& plan, Place hit, BALL_TYPE colour) const;

    std::vector<Seen> seen_;
    std::vector<Chain> chains_;
    Plan plan_;
    bool planned_ = false;
    // The chooser's answer for the coming shot, asked once per shot.
    bool PlanChoice(Rocket& rocket);
    std::optional<Choice> choice_;
    bool asked_ = false;
    int choiceSteps_ = 0;
    // A target given up on, skipped for a while.
    BallRef skipped_;
    int skipFrames_ = 0;
    int swappedForShot_ = 0;
    // Steps without a shot worth firing while no chain is in danger.
    int idleSteps_ = 0;
    // Steps a collapse could not be lined up while the chains move unsteadily.
    int missedSteps_ = 0;
    // The held ball that is not being valued: the one fired after it.
    BALL_TYPE other_{};
    // Where the launcher's held ball is in this step.
    Vec3 launcher_;
};

} // namespace bd
