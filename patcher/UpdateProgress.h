#pragma once

#include <QString>

namespace patcher {

// What the installation tells the user while a package is loaded and
// installed: the status text and the progress bar. The launcher's progress
// window implements it.
class UpdateProgress
{
public:
    virtual ~UpdateProgress() = default;

    virtual void setStatus(const QString &text) = 0;
    // Moves the bar on by `bytes`.
    virtual void addToProgBar(int bytes) = 0;

protected:
    UpdateProgress() = default;
    UpdateProgress(const UpdateProgress &) = default;
    UpdateProgress &operator=(const UpdateProgress &) = default;
};

} // namespace patcher
