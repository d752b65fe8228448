// The program's one instance of something that reaches outside: the clock, the prompts, the list of ports. A subclass
// can stand in for it, and must then outlive everything that was made while it did.
#pragma once

#include <utility>

namespace sonavel {

template <class Real>
class Service {
public:
    static Real& Get() {
        static Real real;
        return s_standIn ? *s_standIn : real;
    }

    class Override {
    public:
        explicit Override(Real& standIn) : m_previous(std::exchange(s_standIn, &standIn)) {}
        ~Override() { s_standIn = m_previous; }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Real* m_previous;
    };

private:
    static inline Real* s_standIn = nullptr;
};

}  // namespace sonavel
