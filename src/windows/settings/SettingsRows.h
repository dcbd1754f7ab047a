#pragma once

namespace pelmora
{

class Node;

/// The rows that the settings page and the about screen have in common.
namespace SettingsRows
{

/// A card of rows under a caption.
Node& Section(Node& column, const char* name, const char* captionKey);

void AddSocialPages(Node& group);
void AddLegalPages(Node& group);
void AddEraseData(Node& group);

} // namespace SettingsRows

} // namespace pelmora
