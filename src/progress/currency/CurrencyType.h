/*
 * Selects which stock `ShopContainer` reads or writes; a new value needs a case in both of its
 * switches.
 */
#pragma once

namespace pelmora
{

enum class CurrencyType
{
    Hint,
    Coin,
    Life,
    Energy
};

} // namespace pelmora
