#include "tutor/solution_steps.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

const Step& StepList::const_iterator::operator*() const
{
    if (!list_->maker_)
        return list_->steps_[k_];
    if (!made_ || madeAt_ != k_) {
        made_ = list_->maker_->Make(k_);
        madeAt_ = k_;
    }
    return *made_;
}

StepList::StepList(std::shared_ptr<const StepMaker> maker)
    : maker_(std::move(maker))
    , kept_(std::make_shared<std::vector<std::unique_ptr<const Step>>>(maker_->Size()))
{
}

const Step& StepList::operator[](std::size_t k) const
{
    if (!maker_)
        return steps_[k];
    std::unique_ptr<const Step>& kept = (*kept_)[k];
    if (!kept)
        kept = std::make_unique<const Step>(maker_->Make(k));
    return *kept;
}

const Step& StepList::at(std::size_t k) const
{
    if (k >= size())
        throw std::out_of_range("StepList::at");
    return (*this)[k];
}

Step& StepList::operator[](std::size_t k)
{
    Hold();
    return steps_[k];
}

Step& StepList::back()
{
    Hold();
    return steps_.back();
}

void StepList::push_back(Step step)
{
    Hold();
    steps_.push_back(std::move(step));
}

void StepList::resize(std::size_t count)
{
    Hold();
    steps_.resize(count);
}

StepList::operator std::vector<Step>() const
{
    if (!maker_)
        return steps_;
    std::vector<Step> steps;
    steps.reserve(size());
    for (std::size_t k = 0; k < size(); ++k)
        steps.push_back(maker_->Make(k));
    return steps;
}

bool StepList::operator==(const StepList& other) const
{
    if (size() != other.size())
        return false;
    for (std::size_t k = 0; k < size(); ++k)
        if (!maker_ && !other.maker_ ? steps_[k] != other.steps_[k] : Make(k) != other.Make(k))
            return false;
    return true;
}

void StepList::Hold()
{
    if (!maker_)
        return;
    steps_ = *this;
    maker_.reset();
    kept_.reset();
}

std::string StepsAsText(const SolutionSteps& steps)
{
    std::string text;
    for (std::size_t k = 0; k < steps.steps.size(); ++k)
        text += std::to_string(k + 1) + ". " + steps.steps.Text(k) + "\n";
    return text;
}

Step WithoutNextMove(const Step& step)
{
    Step shown = step;
    if (shown.marks.labelsGiveAway)
        shown.marks.labels.clear();
    StepTable& table = shown.state;
    if (table.givingAway.empty())
        return shown;
    auto kept = [&table](std::size_t column) {
        return std::find(table.givingAway.begin(), table.givingAway.end(), column) == table.givingAway.end();
    };
    StepTable trimmed;
    for (std::size_t c = 0; c < table.headers.size(); ++c)
        if (kept(c))
            trimmed.headers.push_back(table.headers[c]);
    for (const auto& row : table.rows) {
        std::vector<std::string>& cells = trimmed.rows.emplace_back();
        for (std::size_t c = 0; c < row.size(); ++c)
            if (kept(c))
                cells.push_back(row[c]);
    }
    table = std::move(trimmed);
    return shown;
}

} // namespace kv
