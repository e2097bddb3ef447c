#include "platform/report/pager.h"

namespace report {

/// Makes the pages compact band by band, as the paginator hands them over.
class Pager::Compactor : public PageSink {
public:
    void beginPage(int number, Orientation orientation) override { page_ = {number, orientation}; }
    void add(PlacedBand band) override { page_.add(band); }
    void endPage() override {
        page_.finish();
        finished.push_back(std::make_shared<const CompactPage>(std::exchange(page_, {})));
    }

    std::deque<std::shared_ptr<const CompactPage>> finished;

private:
    CompactPage page_;
};

Pager::Pager(const Layout& layout, const Source& source, std::size_t keptPages, std::size_t keptItems)
    : layout_(layout), source_(source), keptPages_(keptPages), keptItems_(keptItems) {
    restart();
}

Pager::~Pager() = default;

void Pager::restart() {
    auto paginator = std::make_unique<Paginator>(layout_, source_);
    auto compactor = std::make_unique<Compactor>();
    paginator->next(*compactor); // There is always a first page.
    kept_.clear();
    itemsKept_ = 0;
    paginator_ = std::move(paginator);
    compactor_ = std::move(compactor);
    readPage();
}

bool Pager::atEnd() const {
    return paginator_->atEnd() && compactor_->finished.empty();
}

/// Makes the page the latest, and lets go of the earliest ones beyond the limits.
void Pager::keep(std::shared_ptr<const CompactPage> page) {
    itemsKept_ += page->itemCount();
    kept_.push_back(std::move(page));
    while (kept_.size() > 1 && (kept_.size() > keptPages_ || itemsKept_ - kept_.back()->itemCount() > keptItems_)) {
        itemsKept_ -= kept_.front()->itemCount();
        kept_.pop_front();
    }
    current_ = kept_.size() - 1;
}

void Pager::readPage() {
    while (compactor_->finished.empty() && paginator_->next(*compactor_)) {
    }
    if (compactor_->finished.empty()) {
        return; // A run that an error has cut off has no more pages.
    }
    keep(std::move(compactor_->finished.front()));
    compactor_->finished.pop_front();
    if (atEnd()) {
        pageCount_ = page().number();
    }
}

void Pager::goTo(int number, const platform::Progress& progress) {
    number = std::max(number, 1);
    if (number < kept_.front()->number()) {
        restart();
    }
    while (kept_.back()->number() < number && !atEnd()) {
        readPage();
        if (progress) {
            progress(qRound(paginator_->percentDone()), 100);
        }
    }
    current_ = std::min(static_cast<std::size_t>(number - kept_.front()->number()), kept_.size() - 1);
}

} // namespace report
