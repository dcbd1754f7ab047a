/*
 * Finds or adds the one listener on a root canvas and ties it to the screen's measures.
 */
#include "ui/screen/CanvasListener.h"

#include "engine/canvas/Canvas.h"
#include "ui/screen/Screen.h"

namespace pelmora
{

CanvasListener* CanvasListener::Above(Node& node)
{
    Node* root = nullptr;
    for (Node* ancestor = &node; ancestor; ancestor = ancestor->Parent())
    {
        // The search goes on after a hit, so the outermost of nested canvases wins.
        if (ancestor->Get<Canvas>())
            root = ancestor;
    }
    return root ? &root->Ensure<CanvasListener>() : nullptr;
}

void CanvasListener::OnCreated()
{
    Screen::OnMeasured.Subscribe(this, &CanvasListener::OnResized);
}

} // namespace pelmora
