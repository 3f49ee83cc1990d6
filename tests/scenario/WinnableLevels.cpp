// winnable_levels: every shipped classic level started as `beadline --headless --level N` starts it,
// with a fresh profile placed at that level, and played on one fixed seed by the strong player,
// whose choice of target and colour comes from the duel's shot search for the player's side
// (VERYHARD, no mercy), pressing the attack with red when the search finds no chain reaction. A level
// is won when that play wins it within ten minutes of play.
//
//   winnable_levels [--report FILE] [--jobs N] [FIRST [LAST]]
//
// One line per level: "level N: WIN steps S stars K" (S the player's turns) or "level N: not won
// (REASON)"; then how many levels were lost. Exit status 0 when every level of the range is won
// with at least one star, 1 otherwise, 2 on misuse.
//
// --report FILE also plays every level with a newcomer's stand-in (the MIDDLE_50 search, one shot in
// four aimed 2 or 3 balls off) on the same seed, and levels 40 to 60 with the strong player against a
// VERYHARD and against a SIMPLE opponent on that seed and four more (one play decides little there);
// FILE gets one row per play and a summary of the balance goals.
// --jobs N plays N levels at once; each play has a process of its own.

#include "content/levels/LevelBoot.h"
#include "duel/ai/BestBallFinder.h"
#include "level/LevelBlobBuiltIns.h"
#include "tests/scenario/DuelPlay.h"
#include "tools/levelgen/DifficultyCurve.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace bd {
namespace {

// The chains' colours come from the engine's random numbers, seeded afresh for every play with the
// same seed.
constexpr uint32_t kSeed = 12345;
// The levels over which the opponent's two searches are compared, and the seeds they are played on.
constexpr int kAIFirst = 40, kAILast = 60;
constexpr std::array<uint32_t, 5> kAISeeds = {kSeed, 1, 2, 3, 4};

enum class Who { Strong, Newcomer, VeryHardOpponent, SimpleOpponent };
constexpr const char* kWhoNames[] = {"strong", "newcomer", "ai-veryhard", "ai-simple"};

struct Task {
    int level = 0;
    Who who = Who::Strong;
    uint32_t seed = kSeed;
};

DuelPlayer PlayerOf(Who who) {
    DuelPlayer p = who == Who::Newcomer ? Newcomer() : StrongPlayer();
    if (who == Who::VeryHardOpponent)
        p.opponentSearch = static_cast<int32_t>(BestBallFinder::LEVEL::VERYHARD);
    if (who == Who::SimpleOpponent) p.opponentSearch = static_cast<int32_t>(BestBallFinder::LEVEL::SIMPLE);
    return p;
}

// A play as one line of numbers and its problem, the way a worker process hands it back.
std::string Encode(const DuelPlayResult& p) {
    std::ostringstream out;
    out << static_cast<int>(p.result) << ' ' << p.steps << ' ' << p.shots << ' ' << p.stars << ' ' << p.frames
        << ' ' << p.playerLife << ' ' << p.enemyLife << ' ' << p.enemyStartLife << ' ' << p.enemyTurns << ' '
        << p.lifeTakenInEnemyTurns << ' ' << p.playerSpells << ' ' << p.enemySpells << ' ' << p.problem;
    return out.str();
}

DuelPlayResult Decode(const std::string& text) {
    DuelPlayResult p;
    std::istringstream in(text);
    int result = 0;
    in >> result >> p.steps >> p.shots >> p.stars >> p.frames >> p.playerLife >> p.enemyLife >>
        p.enemyStartLife >> p.enemyTurns >> p.lifeTakenInEnemyTurns >> p.playerSpells >> p.enemySpells;
    if (!in) {
        p.problem = "the play's process answered nothing";
        return p;
    }
    p.result = static_cast<LevelState::Result>(result);
    std::getline(in >> std::ws, p.problem);
    return p;
}

DuelPlayResult Play(const Task& t) {
    return PlayDuel(t.level, t.seed, PlayerOf(t.who));
}

// Every task's play, `jobs` at once, each in a process of its own so that no play leaves anything to
// the next; reported in task order.
std::vector<DuelPlayResult> PlayAll(const std::vector<Task>& tasks, int jobs,
                                    const std::function<void(size_t, const DuelPlayResult&)>& done) {
    std::vector<DuelPlayResult> out(tasks.size());
    std::vector<char> finished(tasks.size(), 0);
    size_t reported = 0;
    auto report = [&] {
        for (; reported < tasks.size() && finished[reported]; ++reported)
            done(reported, out[reported]);
    };
    struct Worker {
        pid_t pid;
        int fd;
        size_t task;
        std::string text;
    };
    std::vector<Worker> running;
    size_t next = 0;
    while (next < tasks.size() || !running.empty()) {
        while (next < tasks.size() && static_cast<int>(running.size()) < jobs) {
            int fds[2];
            if (pipe(fds) != 0) {
                std::perror("winnable_levels: pipe");
                std::exit(1);
            }
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid < 0) {
                std::perror("winnable_levels: fork");
                std::exit(1);
            }
            if (pid == 0) {
                close(fds[0]);
                const std::string text = Encode(Play(tasks[next]));
                size_t at = 0;
                while (at < text.size()) {
                    const ssize_t w = write(fds[1], text.data() + at, text.size() - at);
                    if (w <= 0 && errno != EINTR) break;
                    if (w > 0) at += static_cast<size_t>(w);
                }
                close(fds[1]);
                _exit(0);
            }
            close(fds[1]);
            running.push_back(Worker{pid, fds[0], next, {}});
            ++next;
        }
        // Read the first worker's answer to its end, then reap it.
        Worker w = running.front();
        running.erase(running.begin());
        char buf[4096];
        for (;;) {
            const ssize_t r = read(w.fd, buf, sizeof buf);
            if (r > 0) {
                w.text.append(buf, static_cast<size_t>(r));
            } else if (r == 0 || errno != EINTR) {
                break;
            }
        }
        close(w.fd);
        int status = 0;
        waitpid(w.pid, &status, 0);
        out[w.task] = Decode(w.text);
        finished[w.task] = 1;
        report();
    }
    return out;
}

int Band(int level) {
    return level <= 45 ? 0 : level <= 90 ? 1 : level <= 135 ? 2 : 3;
}
constexpr const char* kBands[] = {"1-45", "46-90", "91-135", "136-180"};

double Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

const char* Met(bool ok) {
    return ok ? "met" : "MISSED";
}

// The goals' numbers over the plays made.
std::string Summary(const std::vector<Task>& tasks, const std::vector<DuelPlayResult>& plays) {
    std::ostringstream s;
    char line[256];
    auto won = [](const DuelPlayResult& p) { return p.problem.empty(); };
    std::array<std::vector<int>, 4> strongTurns;
    std::array<int, 4> newWins{}, newLevels{};
    int strongLevels = 0, strongWins = 0, strongThree = 0, strongStars = 0, newStars = 0, newCount = 0;
    int firstNew = 0, firstNewWins = 0, minLife = 1 << 30;
    // Player life taken and opponent turns, per search (VERYHARD, SIMPLE) and seed.
    std::array<std::array<long, kAISeeds.size()>, 2> aiTaken{}, aiTurns{};
    for (size_t i = 0; i < tasks.size(); ++i) {
        const Task& t = tasks[i];
        const DuelPlayResult& p = plays[i];
        if (p.enemyStartLife >= 0) minLife = std::min(minLife, p.enemyStartLife);
        switch (t.who) {
        case Who::Strong:
            ++strongLevels;
            if (won(p)) {
                ++strongWins;
                strongTurns[static_cast<size_t>(Band(t.level))].push_back(p.steps);
            }
            strongThree += p.stars == 3 ? 1 : 0;
            strongStars += p.stars;
            break;
        case Who::Newcomer:
            ++newCount;
            newStars += p.stars;
            ++newLevels[static_cast<size_t>(Band(t.level))];
            newWins[static_cast<size_t>(Band(t.level))] += won(p) ? 1 : 0;
            if (t.level <= 20) {
                ++firstNew;
                firstNewWins += won(p) ? 1 : 0;
            }
            break;
        case Who::VeryHardOpponent:
        case Who::SimpleOpponent: {
            const size_t k = t.who == Who::VeryHardOpponent ? 0 : 1;
            const size_t seed =
                static_cast<size_t>(std::find(kAISeeds.begin(), kAISeeds.end(), t.seed) - kAISeeds.begin());
            if (seed >= kAISeeds.size()) break;
            aiTaken[k][seed] += p.lifeTakenInEnemyTurns;
            aiTurns[k][seed] += p.enemyTurns;
            break;
        }
        }
    }
    s << "# summary (seed " << kSeed << ")\n";
    std::snprintf(line, sizeof line, "strong wins: %d of %d levels: %s\n", strongWins, strongLevels,
                  Met(strongWins == strongLevels));
    s << line;
    bool bandsOk = true;
    std::array<double, 4> med{};
    for (size_t b = 0; b < 4; ++b) {
        med[b] = Median(strongTurns[b]);
        if (!strongTurns[b].empty() && med[b] < 4) bandsOk = false;
        std::snprintf(line, sizeof line, "strong turns to win, median, levels %s: %.1f (%zu wins)\n",
                      kBands[b], med[b], strongTurns[b].size());
        s << line;
    }
    std::snprintf(line, sizeof line, "strong median turns at least 4 in every band: %s\n", Met(bandsOk));
    s << line;
    if (!strongTurns[0].empty() && !strongTurns[3].empty()) {
        std::snprintf(line, sizeof line, "strong median turns, last band above the first: %.1f > %.1f: %s\n",
                      med[3], med[0], Met(med[3] > med[0]));
        s << line;
    }
    std::snprintf(line, sizeof line, "strong three stars: %d of %d levels: %s\n", strongThree, strongLevels,
                  Met(strongThree * 2 > strongLevels));
    s << line;
    if (newCount > 0) {
        const double strongMean = strongLevels ? double(strongStars) / strongLevels : 0;
        const double newMean = double(newStars) / newCount;
        std::snprintf(line, sizeof line, "mean stars: strong %.2f, newcomer %.2f: %s\n", strongMean, newMean,
                      Met(newMean < strongMean));
        s << line;
        if (firstNew > 0) {
            std::snprintf(line, sizeof line,
                          "newcomer wins on levels 1-20: %d of %d (%.0f %%, at least 90 %%): %s\n",
                          firstNewWins, firstNew, 100.0 * firstNewWins / firstNew,
                          Met(firstNewWins * 10 >= firstNew * 9));
            s << line;
        }
        bool falling = true;
        double before = 2;
        for (size_t b = 0; b < 4; ++b) {
            if (newLevels[b] == 0) continue;
            const double rate = double(newWins[b]) / newLevels[b];
            falling = falling && rate < before;
            before = rate;
            std::snprintf(line, sizeof line, "newcomer win rate, levels %s: %d of %d (%.0f %%)\n", kBands[b],
                          newWins[b], newLevels[b], 100.0 * rate);
            s << line;
        }
        std::snprintf(line, sizeof line, "newcomer win rate falling from band to band: %s\n", Met(falling));
        s << line;
        if (newLevels[3] > 0) {
            const double last = double(newWins[3]) / newLevels[3];
            std::snprintf(line, sizeof line, "newcomer win rate, last band at most 70 %%: %.0f %%: %s\n",
                          100 * last, Met(last <= 0.7));
            s << line;
        }
    }
    auto sum = [](const std::array<long, kAISeeds.size()>& v) {
        return std::accumulate(v.begin(), v.end(), 0L);
    };
    auto ratioOf = [](long hardTaken, long hardTurns, long simpleTaken, long simpleTurns) {
        const double simple = simpleTurns > 0 ? double(simpleTaken) / simpleTurns : 0;
        return simple > 0 && hardTurns > 0 ? double(hardTaken) / hardTurns / simple : 0;
    };
    if (sum(aiTurns[0]) > 0 && sum(aiTurns[1]) > 0) {
        const double hard = double(sum(aiTaken[0])) / sum(aiTurns[0]);
        const double simple = double(sum(aiTaken[1])) / sum(aiTurns[1]);
        const double ratio = ratioOf(sum(aiTaken[0]), sum(aiTurns[0]), sum(aiTaken[1]), sum(aiTurns[1]));
        std::snprintf(line, sizeof line,
                      "player life per opponent turn, levels %d-%d, %zu seeds: VERYHARD %.2f (%ld turns), "
                      "SIMPLE %.2f (%ld turns), ratio %.2f (at least 1.20): %s\n",
                      kAIFirst, kAILast, kAISeeds.size(), hard, sum(aiTurns[0]), simple, sum(aiTurns[1]),
                      ratio, Met(simple > 0 ? ratio >= 1.2 : hard > 0));
        s << line;
        s << "ratio by seed:";
        for (size_t i = 0; i < kAISeeds.size(); ++i) {
            std::snprintf(line, sizeof line, "%s seed %u %.2f", i ? "," : "", kAISeeds[i],
                          ratioOf(aiTaken[0][i], aiTurns[0][i], aiTaken[1][i], aiTurns[1][i]));
            s << line;
        }
        s << "\n";
    }
    const levelgen::DuelPlan top = levelgen::DuelOf(levelgen::kCurveTop);
    const levelgen::DuelPlan last = levelgen::DuelOf(levelgen::kLastLevel);
    std::snprintf(
        line, sizeof line,
        "curve after level %d: opponent's shield cap %d to %d, reflection cap %d to %d, attack bonus %d "
        "to %d at level %d: %s\n",
        levelgen::kCurveTop, top.maxEnemyShield, last.maxEnemyShield, top.maxEnemyReflect,
        last.maxEnemyReflect, top.value1, last.value1, levelgen::kLastLevel,
        Met(last.maxEnemyShield > top.maxEnemyShield || last.value1 > top.value1));
    s << line;
    if (minLife != 1 << 30) {
        std::snprintf(line, sizeof line, "opponents' least start life: %d (at least 10): %s\n", minLife,
                      Met(minLife >= 10));
        s << line;
    }
    return s.str();
}

int Usage() {
    std::fprintf(stderr, "usage: winnable_levels [--report FILE] [--jobs N] [FIRST [LAST]]\n");
    return 2;
}

} // namespace
} // namespace bd

int main(int argc, char** argv) {
    using namespace bd;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string reportPath;
    int jobs = 1;
    std::vector<int> range;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--report" && i + 1 < argc) {
            reportPath = argv[++i];
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::atoi(argv[++i]);
            if (jobs < 1) return Usage();
        } else if (!arg.empty() && arg[0] != '-' && range.size() < 2) {
            range.push_back(std::atoi(arg.c_str()));
        } else {
            return Usage();
        }
    }
    const int first = range.size() > 0 ? range[0] : 1;
    const int last = range.size() > 1 ? range[1] : 1 << 30;
    if (first < 1 || last < first) return Usage();

    std::vector<Task> tasks;
    for (int n : LevelBlobBuiltIns::Numbers()) {
        if (n < first || n > last) continue;
        tasks.push_back({n, Who::Strong});
        if (reportPath.empty()) continue;
        tasks.push_back({n, Who::Newcomer});
        if (n >= kAIFirst && n <= kAILast)
            for (uint32_t seed : kAISeeds) {
                tasks.push_back({n, Who::VeryHardOpponent, seed});
                tasks.push_back({n, Who::SimpleOpponent, seed});
            }
    }
    if (tasks.empty()) {
        std::fprintf(stderr, "winnable_levels: no shipped level from %d to %d\n", first, last);
        return 1;
    }
    const std::vector<DuelPlayResult> plays = PlayAll(tasks, jobs, [](size_t, const DuelPlayResult&) {});
    int lost = 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].who != Who::Strong) continue;
        const DuelPlayResult& p = plays[i];
        if (p.problem.empty()) {
            std::printf("level %d: WIN steps %d stars %d\n", tasks[i].level, p.steps, p.stars);
        } else {
            std::printf("level %d: not won (%s)\n", tasks[i].level, p.problem.c_str());
            ++lost;
        }
    }
    if (lost > 0) std::printf("%d levels lost on seed %u\n", lost, kSeed);
    std::fflush(stdout);
    if (!reportPath.empty()) {
        std::ofstream out(reportPath);
        out << "# level player result shots turns stars life_left opponent_start_life opponent_turns "
               "player_spells opponent_spells life_taken_in_opponent_turns seconds\n";
        for (size_t i = 0; i < tasks.size(); ++i) {
            const DuelPlayResult& p = plays[i];
            const std::string result = p.problem.empty() ? "WIN" : LevelBoot::ResultName(p.result);
            out << tasks[i].level << ' ' << kWhoNames[static_cast<int>(tasks[i].who)]
                << (tasks[i].seed != kSeed ? "@" + std::to_string(tasks[i].seed) : "") << ' '
                << (p.problem.empty() || p.result != LevelState::Result::WIN ? result : "WIN-NO-STAR") << ' '
                << p.shots << ' ' << p.steps << ' ' << p.stars << ' ' << p.playerLife << ' '
                << p.enemyStartLife << ' ' << p.enemyTurns << ' ' << p.playerSpells << ' ' << p.enemySpells
                << ' ' << p.lifeTakenInEnemyTurns << ' ' << p.frames / 60 << '\n';
        }
        out << Summary(tasks, plays);
        if (!out) {
            std::fprintf(stderr, "winnable_levels: cannot write %s\n", reportPath.c_str());
            return 1;
        }
    }
    return lost == 0 ? 0 : 1;
}
