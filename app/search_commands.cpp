// The search field above the object list: it filters the list as one types, ignoring case and
// accents, adds the constellations and deep-sky objects it finds, and Enter centres on the
// first hit as a double click does.
#include "app/main_window.h"

#include "core/angle_text.h"
#include "core/search.h"

#include <QLineEdit>
#include <QListWidget>

namespace {
// Items the search adds below the object list's own entries carry their coordinates here.
constexpr int kSkyObjectRole = Qt::UserRole + 1;
constexpr int kRaRole = Qt::UserRole + 2;
constexpr int kDecRole = Qt::UserRole + 3;
} // namespace

void TForm31::SearchChanged()
{
    const std::string query = searchField_->text().trimmed().toStdString();
    // Drop what the last query added, then filter the list's own entries.
    for (int row = LB1->count() - 1; row >= 0; --row)
        if (LB1->item(row)->data(kSkyObjectRole).toBool())
            delete LB1->takeItem(row);
    for (int row = 0; row < LB1->count(); ++row) {
        QListWidgetItem* item = LB1->item(row);
        item->setHidden(!MatchesSearch(item->text().trimmed().toStdString(), query));
    }
    for (const SkyObjectHit& hit : SkyObjectHits(query, lists_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(hit.label), LB1);
        item->setData(kSkyObjectRole, true);
        item->setData(kRaRole, hit.raHours);
        item->setData(kDecRole, hit.decDegrees);
    }
}

void TForm31::SearchEntered()
{
    for (int row = 0; row < LB1->count(); ++row) {
        QListWidgetItem* item = LB1->item(row);
        if (item->isHidden())
            continue;
        LB1->setCurrentItem(item);
        objectListItemClicked(item);
        B1C();
        return;
    }
}

void TForm31::objectListItemClicked(QListWidgetItem* item)
{
    if (item != nullptr && item->data(kSkyObjectRole).toBool()) {
        // A constellation's label point or a deep-sky object, as the catalogue holds it: the
        // centring precesses it like a typed position.
        E1->setText(QString::fromStdString(FormatHours(item->data(kRaRole).toDouble())));
        E2->setText(QString::fromStdString(FormatDegrees(item->data(kDecRole).toDouble())));
        return;
    }
    LB1C();
}
