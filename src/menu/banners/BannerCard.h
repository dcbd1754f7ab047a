#pragma once

#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Words.h"

namespace pelmora
{

/// The look that the banners share: a coloured card with a title, a line of text and an action on the left, and a
/// tilted picture on the right.
class BannerCard
{
public:
    static constexpr float Height = 400;

    struct Look
    {
        ThemedColor left;
        ThemedColor right;
        kit::Words title;
        kit::Words text;
    };

    BannerCard(Node& parent, const Look& look);

    Label& Title() const { return *_title; }
    Label& Text() const { return *_text; }
    /// The column of words, for a banner that has more to say.
    Node& Column() const { return *_column; }

    /// Only looks like a button: the whole banner takes the tap.
    void Action(const kit::Words& words);
    /// An empty white frame; returns the room inside it.
    Node& Frame();
    /// A frame with a preview, under which the emoji shows when there is none to be had.
    PreviewLoader& Preview(std::string emoji);
    /// Emoji in place of a frame.
    void Illustration(std::string main, std::string aside);

    /// Loads a preview that `Preview` has made.
    static void Load(PreviewLoader& preview, PreviewLoader::Kind kind, std::string key);

private:
    Node& _card;
    ThemedColor _ink;
    Node* _column;
    Label* _title;
    Label* _text;
};

} // namespace pelmora
