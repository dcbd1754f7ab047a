#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

namespace pelmora
{

/// Counts the days on which the player has come by since they were last reminded of an unfinished collection.
class PopUpCounter : public Object
{
public:
    int ShowCount() const;
    int LoginDays() const;
    /// The last day that counted, in UTC.
    DateTime UserLoginForPopUp() const;

    /// Counts today once the collections are known, as long as there is a reminder left and something to remind of.
    Routine CountLogin();
    void CountShowing();
    void ResetLogins() { StoreLogins(0); }

private:
    void StoreLogins(int days);
};

} // namespace pelmora
