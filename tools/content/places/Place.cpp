/*
 * Sends a Place value to the function that paints that scene, passing on the caller's Stage by
 * reference, so whatever the scene paints ends up on the object the caller holds. Nothing is kept
 * here between calls.
 */
#include "places/Place.h"

namespace pelmora::sample
{

void SetUp(Place place, Stage& stage)
{
    // There is no default, so a compiler that warns about unhandled enumerators points at a place
    // added to the enum and not here. A value outside the enum, such as Place(PlaceCount), which
    // is 25, matches no case and leaves the stage as it was.
    switch (place)
    {
    case Place::Farm:
        return SetUpFarm(stage);
    case Place::Reef:
        return SetUpReef(stage);
    case Place::Bakery:
        return SetUpBakery(stage);
    case Place::Funfair:
        return SetUpFunfair(stage);
    case Place::WinterVillage:
        return SetUpWinterVillage(stage);
    case Place::Jungle:
        return SetUpJungle(stage);
    case Place::Playroom:
        return SetUpPlayroom(stage);
    case Place::Beach:
        return SetUpBeach(stage);
    case Place::Castle:
        return SetUpCastle(stage);
    case Place::Market:
        return SetUpMarket(stage);
    case Place::Space:
        return SetUpSpace(stage);
    case Place::AutumnWood:
        return SetUpAutumnWood(stage);
    case Place::Kitchen:
        return SetUpKitchen(stage);
    case Place::Savanna:
        return SetUpSavanna(stage);
    case Place::Harbour:
        return SetUpHarbour(stage);
    case Place::BlossomGarden:
        return SetUpBlossomGarden(stage);
    case Place::Campsite:
        return SetUpCampsite(stage);
    case Place::Street:
        return SetUpStreet(stage);
    case Place::Arctic:
        return SetUpArctic(stage);
    case Place::FairyGlade:
        return SetUpFairyGlade(stage);
    case Place::LivingRoom:
        return SetUpLivingRoom(stage);
    case Place::Railway:
        return SetUpRailway(stage);
    case Place::Oasis:
        return SetUpOasis(stage);
    case Place::Park:
        return SetUpPark(stage);
    case Place::DinosaurValley:
        return SetUpDinosaurValley(stage);
    }
}

} // namespace pelmora::sample
