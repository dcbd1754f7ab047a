#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/TextStyle.h"

#include <optional>

namespace pelmora
{

class TextFitter;
struct FittedText;
struct RichText;

/// Text in any of the game's scripts.
class Label : public Graphic
{
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color color = Color::Black());
    ~Label() override;

    /// What was set, markup included.
    const std::string& Text() const { return _text; }
    /// What a reader sees, without markup.
    std::string PlainText() const;
    /// Shown as it is, whatever it contains.
    Label& SetText(std::string text);
    /// Knows <b>, <i>, <u>, <color=#RRGGBB>, <size=N>, <link=ID> and <sprite=ART>; anything else is shown as it is.
    Label& SetRichText(std::string markup);

    const TextStyle& Style() const { return _style; }
    Label& SetStyle(TextStyle style);

    /// The size of the unshrunk text, wrapped at `width` if it wraps and one is given.
    Vec2 PreferredSize(std::optional<float> width = {}) const;
    /// What is left of `PlainText` in the node as it is now, and the fraction of its size at which that is shown.
    std::string ShownText() const;
    float ShownScale() const;
    /// The id of the link under a point in world space.
    std::optional<std::string> LinkAt(Vec2 worldPoint) const;

    /// Chooses among the regional forms of shared characters, for every label.
    static void SetLanguage(std::string code);
    /// Tells new texts that a frame has been drawn and handed to the window, so that the next frame knows how much it
    /// has done already.
    static void DrawingEnded();

protected:
    void BuildMesh(Mesh& mesh, const MeshTarget& target) override;
    Rect Reach() const override;
    Color Tint() const override;

private:
    struct Painted;

    Label& Assign(std::string text, bool isRich);
    void Invalidate();
    RichText Parse() const;
    TextFitter& Fitter() const;
    const FittedText& Fitted() const;
    /// In the node's space.
    Vec2 TopLeftOf(const FittedText& text) const;
    void Paint(const FittedText& text, const MeshTarget& target);

    std::string _text;
    bool _isRich = false;
    TextStyle _style;
    mutable std::unique_ptr<TextFitter> _fitter;
    std::unique_ptr<Painted> _painted;
};

} // namespace pelmora
