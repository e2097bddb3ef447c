#include "platform/report/pager.h"

namespace report {

Pager::Pager(const Layout& layout, const Source& source, std::size_t keptPages)
    : layout_(layout), source_(source), keptPages_(keptPages) {
    restart();
}

void Pager::restart() {
    auto paginator = std::make_unique<Paginator>(layout_, source_);
    kept_ = {paginator->next().value()};
    current_ = 0;
    paginator_ = std::move(paginator);
    if (paginator_->atEnd()) {
        pageCount_ = 1;
    }
}

void Pager::readPage() {
    kept_.push_back(paginator_->next().value());
    if (kept_.size() > keptPages_) {
        kept_.pop_front();
    }
    current_ = kept_.size() - 1;
    if (paginator_->atEnd()) {
        pageCount_ = page().number;
    }
}

void Pager::goTo(int number, const platform::Progress& progress) {
    number = std::max(number, 1);
    if (number < kept_.front().number) {
        restart();
    }
    while (kept_.back().number < number && !paginator_->atEnd()) {
        readPage();
        if (progress) {
            progress(qRound(paginator_->percentDone()), 100);
        }
    }
    current_ = std::min(static_cast<std::size_t>(number - kept_.front().number), kept_.size() - 1);
}

} // namespace report
