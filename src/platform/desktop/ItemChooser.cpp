// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/ItemChooser.h"

#include <QInputDialog>
#include <QPointer>

namespace platform::desktop {
namespace {

class SystemItemChooser final : public ItemChooser {
public:
    QString chooseItem(const ItemRequest& request) override
    {
        // On the heap: should the parent go while the dialog waits, it takes
        // the dialog with it.
        const QPointer<QInputDialog> dialog = new QInputDialog(request.parent);
        dialog->setWindowTitle(request.caption);
        dialog->setLabelText(request.label);
        dialog->setComboBoxItems(request.items);
        dialog->setComboBoxEditable(false);
        const int result = dialog->exec();
        if (!dialog)
            return {};
        const QString chosen = dialog->textValue();
        delete dialog.data();
        return result == QDialog::Accepted ? chosen : QString();
    }
};

} // namespace

ItemChooser& systemItemChooser()
{
    static SystemItemChooser chooser;
    return chooser;
}

} // namespace platform::desktop
