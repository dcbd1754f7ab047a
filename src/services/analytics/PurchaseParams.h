#pragma once

#include <optional>
#include <string>

namespace pelmora
{

/// One side of an exchange: what the player gave (the sink) or received (the source). Empty for a side that is free.
struct PurchaseParams
{
    /// A rewarded video, worth what it earned.
    static PurchaseParams Video(double revenueInUsd) { return {"money", "rewarded_video", revenueInUsd, "USD"}; }
    static PurchaseParams Coins(int count) { return Units("coins", "coins", count); }
    /// Something of the game's own: a hint, a life, a picture, a collection.
    static PurchaseParams Units(std::string type, std::string id, int count = 1)
    {
        return {std::move(type), std::move(id), static_cast<double>(count), "unit"};
    }

    std::string ToJson() const;
    std::string ToString() const;

    std::optional<std::string> Type;
    std::optional<std::string> Id;
    double Amount = 0;
    std::optional<std::string> Currency;
};

} // namespace pelmora
