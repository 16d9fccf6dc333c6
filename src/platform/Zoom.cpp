// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zoom.h"

#include <QAbstractScrollArea>
#include <QLayout>

#include <cmath>

namespace platform {

QRect zoomed(const QRect& rect, int percent)
{
    return {zoomed(rect.left(), percent), zoomed(rect.top(), percent), zoomed(rect.width(), percent),
            zoomed(rect.height(), percent)};
}

void ZoomedWidgets::remember(QWidget* root)
{
    items_.clear();
    // The root is sized by its owner: only its font is scaled.
    items_.push_back({root, QRect(), true, root->font()});
    visit(root);
}

void ZoomedWidgets::visit(QWidget* container)
{
    // A scroll area places its own viewport and scroll bars; a layout its widgets.
    if (qobject_cast<QAbstractScrollArea*>(container))
        return;
    const bool placedByHand = container->layout() == nullptr;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const bool ownFont = child->testAttribute(Qt::WA_SetFont);
        if (placedByHand || ownFont)
            items_.push_back({child, placedByHand ? child->geometry() : QRect(), ownFont, child->font()});
        visit(child);
    }
}

void ZoomedWidgets::apply(int percent) const
{
    for (const Item& item : items_) {
        if (!item.widget)
            continue;
        if (item.ownFont)
            item.widget->setFont(zoomed(item.font, percent));
        if (item.geometry.isValid())
            item.widget->setGeometry(zoomed(item.geometry, percent));
    }
}

}  // namespace platform
