#include "platform/report/pager.h"

namespace report {

namespace {

std::size_t itemsOf(const Page& page) {
    std::size_t items = 0;
    for (const PlacedBand& band : page.bands) {
        items += band.items.size();
    }
    return items;
}

} // namespace

Pager::Pager(const Layout& layout, const Source& source, std::size_t keptPages, std::size_t keptItems)
    : layout_(layout), source_(source), keptPages_(keptPages), keptItems_(keptItems) {
    restart();
}

void Pager::restart() {
    auto paginator = std::make_unique<Paginator>(layout_, source_);
    Page first = paginator->next().value();
    kept_.clear();
    itemsKept_ = 0;
    keep(std::move(first));
    paginator_ = std::move(paginator);
    if (paginator_->atEnd()) {
        pageCount_ = 1;
    }
}

/// Makes the page the latest, and lets go of the earliest ones beyond the limits.
void Pager::keep(Page page) {
    itemsKept_ += itemsOf(page);
    kept_.push_back(std::make_shared<const Page>(std::move(page)));
    while (kept_.size() > 1 && (kept_.size() > keptPages_ || itemsKept_ - itemsOf(*kept_.back()) > keptItems_)) {
        itemsKept_ -= itemsOf(*kept_.front());
        kept_.pop_front();
    }
    current_ = kept_.size() - 1;
}

void Pager::readPage() {
    keep(paginator_->next().value());
    if (paginator_->atEnd()) {
        pageCount_ = page().number;
    }
}

void Pager::goTo(int number, const platform::Progress& progress) {
    number = std::max(number, 1);
    if (number < kept_.front()->number) {
        restart();
    }
    while (kept_.back()->number < number && !paginator_->atEnd()) {
        readPage();
        if (progress) {
            progress(qRound(paginator_->percentDone()), 100);
        }
    }
    current_ = std::min(static_cast<std::size_t>(number - kept_.front()->number), kept_.size() - 1);
}

} // namespace report
