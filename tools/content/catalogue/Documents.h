#pragma once

#include "catalogue/Catalogue.h"

/// The catalogue in the JSON that a content server speaks.
namespace pelmora::sample::Documents
{

std::string Servers();
std::string Meta(std::int64_t stamp);
std::string PagesIndex(const std::vector<Page>& pages);
std::string Pictures(const std::vector<Entry>& pictures);
std::string Collections(const std::vector<Collection>& collections);
std::string Events(const std::vector<MonthlyEvent>& events);
std::string Categories();

} // namespace pelmora::sample::Documents
