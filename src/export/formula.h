#pragma once

#include <QChar>
#include <QString>

#include <type_traits>

// Evaluates the small integer expressions of template parameters ("$ImageWidth$ / 4", "a?b:c").
// Placeholders are substituted by the caller beforehand, so only numbers, operators, parentheses
// and spaces are seen here. Parsing never fails: it stops where it cannot go on and the value
// computed so far is the result. Arithmetic wraps around in the width of T.
template <typename T> class Formula
{
    static_assert(std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) >= sizeof(int),
                  "Formula computes in a signed integer type at least as wide as int");

public:
    // errorPos (when given) receives -1 when the whole text was consumed, else the index of the
    // first character that was not.
    static T eval(const QString& text, int* errorPos)
    {
        const QChar* begin = text.constData();
        const QChar* cursor = begin;
        const T value = eval_sum(cursor);
        if (errorPos) {
            const qsizetype pos = cursor - begin;
            *errorPos = pos >= text.size() ? -1 : int(pos);
        }
        return value;
    }

    // Products joined by "+" and "-".
    static T eval_sum(const QChar*& cursor) { return sum(cursor, 0); }
    // Atoms joined by "*", "/", "%", and the conditional "?:".
    static T eval_mul(const QChar*& cursor) { return mul(cursor, 0); }
    // A number, a parenthesised sum, or a unary "+", "-", "!".
    static T eval_atom(const QChar*& cursor) { return atom(cursor, 0); }

private:
    using U = std::make_unsigned_t<T>;

    // Beyond this nesting (parentheses, unary operators, conditionals) an atom is left unparsed, so
    // that a long run of "(" or "-" in a substituted value cannot exhaust the stack.
    static constexpr int maxDepth = 256;

    // Unsigned arithmetic wraps without undefined behaviour; the conversion back is two's complement.
    static T add(T a, T b) { return T(U(a) + U(b)); }
    static T sub(T a, T b) { return T(U(a) - U(b)); }
    static T mult(T a, T b) { return T(U(a) * U(b)); }
    static T neg(T a) { return T(U(0) - U(a)); }

    static T div(T a, T b)
    {
        if (b == 0)
            return a;
        if (b == -1)
            return neg(a);
        return a / b;
    }

    static T rem(T a, T b)
    {
        if (b == 0)
            return a;
        if (b == -1)
            return 0;
        return a % b;
    }

    static bool isMulOp(QChar c) { return c == u'*' || c == u'/' || c == u'%'; }

    static T sum(const QChar*& c, int depth)
    {
        T value = mul(c, depth);
        for (;;) {
            while (!c->isNull() && c->isSpace())
                ++c;
            if (*c == u'+') {
                ++c;
                value = add(value, mul(c, depth));
            } else if (*c == u'-') {
                ++c;
                value = sub(value, mul(c, depth));
            } else {
                return value;
            }
        }
    }

    static T mul(const QChar*& c, int depth)
    {
        T value = atom(c, depth);
        for (;;) {
            if (c->isNull())
                return value;
            if (c->isSpace()) {
                // One space may precede a multiplicative operator; a second one ends the product.
                ++c;
                if (!isMulOp(*c))
                    return value;
            } else if (*c == u'?') {
                ++c;
                const T thenValue = sum(c, depth + 1);
                if (value > 0) {
                    value = thenValue;
                    if (*c == u':') {
                        ++c;
                        sum(c, depth + 1);
                    }
                } else if (*c == u':') {
                    ++c;
                    value = sum(c, depth + 1);
                }
                if (!isMulOp(*c))
                    return value;
            }

            if (*c == u'*') {
                ++c;
                value = mult(value, atom(c, depth));
            } else if (*c == u'/') {
                ++c;
                value = div(value, atom(c, depth));
            } else if (*c == u'%') {
                ++c;
                value = rem(value, atom(c, depth));
            } else {
                return value;
            }
        }
    }

    static T atom(const QChar*& c, int depth)
    {
        while (!c->isNull() && c->isSpace())
            ++c;
        if (c->isNull() || depth >= maxDepth)
            return 0;

        if (*c == u'(') {
            ++c;
            const T value = sum(c, depth + 1);
            if (*c == u')')
                ++c;
            return value;
        }
        if (*c == u'+') {
            ++c;
            return atom(c, depth + 1);
        }
        if (*c == u'-') {
            ++c;
            return neg(atom(c, depth + 1));
        }
        if (*c == u'!') {
            ++c;
            return sum(c, depth + 1) == 0 ? 1 : 0;
        }

        if (!c->isDigit())
            return 0;
        U value = 0;
        while (c->isDigit()) {
            value = value * 10 + U(c->digitValue());
            ++c;
        }
        // The fraction is read but never changes the integer part.
        if (*c == u'.') {
            ++c;
            while (c->isDigit())
                ++c;
        }
        return T(value);
    }
};
