#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/pile_names.h"
#include "engine/model/pile_text.h"
#include "engine/model/registers.h"
#include "engine/model/table_object.h"
#include "engine/state/game.h"
#include "tests/shell/full_repaint_rig.h"

namespace shell_test {
namespace {

using engine::PileListId;

constexpr int kKlondike = 2;
constexpr int kCanfield = 4;
constexpr int kPyramid = 7;
constexpr int kGolf = 8;
// Klondike deals 24 cards to its stock, one a click to the waste.
constexpr int kKlondikeStock = 24;

// The table after a player's action, against the same table repainted whole (Options
// opened and cancelled): the window and the off-screen table, pixel for pixel. Cards
// slide, or jump, to their places; deals fly in or appear.
class TableAgainstFullRepaintTest : public FullRepaintTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Preference("Cards_Animate", GetParam());
        Preference("Deal_Animation", GetParam());
    }
    void ClickStock() { Click(PointOnPile(std::string(engine::kStockName), engine::kStockLine)); }
    QPoint Waste() { return PointOnPile(std::string(engine::kWasteName), engine::kWasteLine); }
    int WasteCount() { return engine::PileCardCount(G().board.piles.Pile(PileListId::kMazzo, engine::kWasteLine)); }
};

TEST_P(TableAgainstFullRepaintTest, TheFirstCardOnAnEmptyWasteShowsTheTableThroughItsCorners) {
    StartGame(kKlondike, "Klondike");
    ClickStock();
    ASSERT_EQ(WasteCount(), 1);
    EXPECT_EQ(DifferenceFromFullRepaint("Klondike's first stock click"), "");

    // Three cards a click: the first lands on the empty waste's mark too.
    Deal(kCanfield, "Canfield");
    ClickStock();
    EXPECT_EQ(DifferenceFromFullRepaint("Canfield's first stock click"), "");
}

TEST_P(TableAgainstFullRepaintTest, AWasteGrowingByADepthStepKeepsNothingOfItsOldTopCard) {
    StartGame(kKlondike, "Klondike");
    for (int i = 1; i <= 18; ++i) {
        ClickStock();
        // A depth step at 2, 4, 11 and 18 cards: the pile moves up and left by a pixel.
        if (i == 2 || i == 4 || i == 11 || i == 18) {
            EXPECT_EQ(DifferenceFromFullRepaint(std::to_string(i) + " cards on the waste"), "");
        }
    }
}

TEST_P(TableAgainstFullRepaintTest, AFaceUpStockLiesOnItsSilverEdgeAfterADeal) {
    StartGame(kPyramid, "Pyramid");
    EXPECT_EQ(DifferenceFromFullRepaint("Pyramid's deal"), "");
    Main().RunCommand("mnuNew");
    EXPECT_EQ(DifferenceFromFullRepaint("Pyramid's next deal"), "");
}

TEST_P(TableAgainstFullRepaintTest, ARedealLandsEveryCardWhereTheStockLies) {
    StartGame(kKlondike, "Klondike");
    for (int i = 0; i < kKlondikeStock; ++i) ClickStock();
    ASSERT_EQ(WasteCount(), kKlondikeStock);
    // The click on the empty stock turns the waste over and deals its first card again.
    ClickStock();
    ASSERT_EQ(WasteCount(), 1);
    EXPECT_EQ(DifferenceFromFullRepaint("the redeal"), "");
}

TEST_P(TableAgainstFullRepaintTest, GolfsStockTurnsItsCardOntoTheDiscardPileWithItsEdge) {
    StartGame(kGolf, "Golf");
    for (int i = 1; i <= 12; ++i) {
        ClickStock();
        EXPECT_EQ(DifferenceFromFullRepaint("stock click " + std::to_string(i)), "");
    }
}

TEST_P(TableAgainstFullRepaintTest, ARefusedWasteCardLeavesNoShadowAtItsCorners) {
    Preference("Cards_Shadowed", "Y");
    StartGame(kKlondike, "Klondike");
    for (int i = 0; i < 4; ++i) ClickStock();
    Drag(Waste(), Nowhere());
    EXPECT_EQ(DifferenceFromFullRepaint("a waste card dropped where nothing takes it"), "");
    Drag(Waste(), Waste() + QPoint(30, 40));
    EXPECT_EQ(DifferenceFromFullRepaint("a waste card dropped beside the waste"), "");
    ClickStock();
    Drag(Waste(), Nowhere());
    EXPECT_EQ(DifferenceFromFullRepaint("a waste card dropped after a depth step"), "");
}

INSTANTIATE_TEST_SUITE_P(CardsAnimate, TableAgainstFullRepaintTest, ::testing::Values("Y", "N"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.param[0] == 'Y' ? "Sliding" : "Still";
                         });

// A game played with cards that slide or jump, lifted with a shadow or without.
struct RandomPlayCase {
    int id;
    const char* name;
    const char* animate;
    const char* shadowed;
};
void PrintTo(const RandomPlayCase& c, std::ostream* os) {
    *os << c.name << " (Cards_Animate " << c.animate << ", Cards_Shadowed " << c.shadowed << ")";
}

std::vector<RandomPlayCase> AllGamesEveryLook() {
    struct Game {
        int id;
        const char* name;
    };
    static constexpr Game kGames[] = {{1, "Freecell"}, {2, "Klondike"}, {3, "Spider"}, {4, "Canfield"},
                                      {5, "Forty Thieves"}, {6, "Yukon"}, {7, "Pyramid"}, {8, "Golf"}};
    std::vector<RandomPlayCase> cases;
    for (const Game& game : kGames)
        for (const auto& [animate, shadowed] : {std::pair{"Y", "Y"}, std::pair{"N", "N"}, std::pair{"N", "Y"}})
            cases.push_back({game.id, game.name, animate, shadowed});
    return cases;
}

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

// Each game played at random: after every action the window and the off-screen table are
// what a full repaint draws. CORVANET_RANDOM_ACTIONS and CORVANET_RANDOM_SEED make a longer
// or another run, CORVANET_RANDOM_PREFERENCES ("Card_Size=M;Piles_TT=Y") other settings.
class RandomPlayAgainstFullRepaintTest : public FullRepaintTest,
                                         public ::testing::WithParamInterface<RandomPlayCase> {
protected:
    void SetUp() override {
        Preference("Cards_Animate", GetParam().animate);
        Preference("Deal_Animation", GetParam().animate);
        Preference("Cards_Shadowed", GetParam().shadowed);
        const char* more = std::getenv("CORVANET_RANDOM_PREFERENCES");
        for (const QString& setting : QString(more != nullptr ? more : "").split(';', Qt::SkipEmptyParts)) {
            const QStringList pair = setting.split('=');
            if (pair.size() == 2) Preference(pair[0].toStdString(), pair[1].toStdString());
        }
    }
};

TEST_P(RandomPlayAgainstFullRepaintTest, EveryActionLeavesWhatAFullRepaintDraws) {
    const RandomPlayCase& game = GetParam();
    const int actions = FromEnvironment("CORVANET_RANDOM_ACTIONS", 40);
    std::mt19937 random(static_cast<unsigned>(FromEnvironment("CORVANET_RANDOM_SEED", 1)));
    StartProgram();
    Deal(game.id, game.name);
    int failures = 0;
    for (int i = 0; i < actions && failures < 3; ++i) {
        if (!Flag(engine::flag::kGameInProgress)) Deal(game.id, game.name);
        const std::string what = PlaySomething(random);
        if (what.empty()) {
            Main().RunCommand("mnuNew");
            continue;
        }
        const std::string difference = DifferenceFromFullRepaint(std::to_string(i + 1) + ". " + what);
        if (!difference.empty()) ++failures;
        EXPECT_EQ(difference, "");
    }
}

INSTANTIATE_TEST_SUITE_P(AllGames, RandomPlayAgainstFullRepaintTest, ::testing::ValuesIn(AllGamesEveryLook()),
                         [](const ::testing::TestParamInfo<RandomPlayCase>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name + (info.param.animate[0] == 'Y' ? "Sliding" : "Still") +
                                    (info.param.shadowed[0] == 'Y' ? "Shadowed" : "Flat");
                         });

}  // namespace
}  // namespace shell_test
