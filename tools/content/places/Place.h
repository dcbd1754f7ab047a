#pragma once

namespace pelmora::sample
{

class Stage;

/// Where a picture is set. Neighbours in this list look nothing alike, and the library follows it.
enum class Place
{
    Farm,
    Reef,
    Bakery,
    Funfair,
    WinterVillage,
    Jungle,
    Playroom,
    Beach,
    Castle,
    Market,
    Space,
    AutumnWood,
    Kitchen,
    Savanna,
    Harbour,
    BlossomGarden,
    Campsite,
    Street,
    Arctic,
    FairyGlade,
    LivingRoom,
    Railway,
    Oasis,
    Park,
    DinosaurValley,
};

constexpr int PlaceCount = int(Place::DinosaurValley) + 1;

/// Paints the place's backdrop and puts its props on the stage.
void SetUp(Place place, Stage& stage);

void SetUpFarm(Stage& stage);
void SetUpReef(Stage& stage);
void SetUpBakery(Stage& stage);
void SetUpFunfair(Stage& stage);
void SetUpWinterVillage(Stage& stage);
void SetUpJungle(Stage& stage);
void SetUpPlayroom(Stage& stage);
void SetUpBeach(Stage& stage);
void SetUpCastle(Stage& stage);
void SetUpMarket(Stage& stage);
void SetUpSpace(Stage& stage);
void SetUpAutumnWood(Stage& stage);
void SetUpKitchen(Stage& stage);
void SetUpSavanna(Stage& stage);
void SetUpHarbour(Stage& stage);
void SetUpBlossomGarden(Stage& stage);
void SetUpCampsite(Stage& stage);
void SetUpStreet(Stage& stage);
void SetUpArctic(Stage& stage);
void SetUpFairyGlade(Stage& stage);
void SetUpLivingRoom(Stage& stage);
void SetUpRailway(Stage& stage);
void SetUpOasis(Stage& stage);
void SetUpPark(Stage& stage);
void SetUpDinosaurValley(Stage& stage);

} // namespace pelmora::sample
