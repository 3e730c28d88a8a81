// Evaluator of the check rules: tokenizer and recursive-descent parser over doubles.
#include "frame/config/check_rules.h"

#include "platform/vb_number.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Every failure in lexing or parsing throws this type; checkRuleValue catches only it and turns it
// into an empty result, so a malformed rule simply fails.
struct RuleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Tok { Number, Op, End };

// Number tokens carry their value in number, Op tokens their text in op; an End token is the
// sentinel the Parser appends.
struct Token {
    Tok kind = Tok::End;
    double number = 0;
    QString op;   // operators and keywords, keywords in upper case
};

bool isKeyword(const QString& word)
{
    static const QStringList keywords = {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("XOR"),
                                         QStringLiteral("NOT"), QStringLiteral("EQV"), QStringLiteral("IMP"),
                                         QStringLiteral("MOD")};
    return keywords.contains(word);
}

// Appends the tokens of one piece to out; pieces are lexed one after another into the same vector,
// so a token never spans two pieces.
void lexPiece(const QString& text, std::vector<Token>& out)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n) {
        const QChar ch = text[i];
        if (ch.isSpace()) {
            ++i;
            continue;
        }
        // A number starts at a digit or at a dot followed by a digit and takes at most one dot, so
        // "1.2.3" lexes as 1.2 and .3, two numbers that then fail the parse as trailing tokens. A
        // sign is never part of the number: unary() handles it.
        if (ch.isDigit() || (ch == QLatin1Char('.') && i + 1 < n && text[i + 1].isDigit())) {
            int j = i;
            bool dot = false;
            while (j < n && (text[j].isDigit() || (text[j] == QLatin1Char('.') && !dot))) {
                dot = dot || text[j] == QLatin1Char('.');
                ++j;
            }
            bool ok = false;
            const double value = text.mid(i, j - i).toDouble(&ok);
            if (!ok)
                throw RuleError("bad number");
            out.push_back({Tok::Number, value, {}});
            i = j;
            continue;
        }
        if (ch.isLetter()) {
            int j = i;
            while (j < n && text[j].isLetter())
                ++j;
            QString word = text.mid(i, j - i).toUpper();
            // A word ends at the first character that is not a letter, so a keyword
            // written against the next number ("And3") still reads as And and 3.
            if (word == QLatin1String("TRUE") || word == QLatin1String("FALSE")) {
                // True is -1 (all bits set), so it works with the bitwise logical operators: Not
                // False gives ~0 = -1.
                out.push_back({Tok::Number, word == QLatin1String("TRUE") ? -1.0 : 0.0, {}});
            } else if (isKeyword(word)) {
                out.push_back({Tok::Op, 0, word});
            } else {
                throw RuleError("unknown word");
            }
            i = j;
            continue;
        }
        // Two-character operators are tried before the single ones, so "<=" is not read as "<"
        // followed by "=".
        const QString two = text.mid(i, 2);
        if (two == QLatin1String("<>") || two == QLatin1String("<=") || two == QLatin1String(">=")) {
            out.push_back({Tok::Op, 0, two});
            i += 2;
            continue;
        }
        static const QString singles = QStringLiteral("()+-*/\\^=<>");
        if (singles.contains(ch)) {
            out.push_back({Tok::Op, 0, QString(ch)});
            ++i;
            continue;
        }
        throw RuleError("unexpected character");
    }
}

class Parser {
public:
    // The End token appended here stops every parsing branch at the end, so peek() never reads
    // past the vector.
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) { tokens_.push_back({}); }

    double parse()
    {
        const double value = imp();
        if (peek().kind != Tok::End)
            throw RuleError("trailing tokens");
        return value;
    }

private:
    // This bounds recursion, so deep parentheses or a long run of Not, signs or ^ throws "too
    // deep" instead of exhausting the stack.
    static constexpr int kMaxDepth = 200;

    const Token& peek() const { return tokens_[pos_]; }
    bool accept(const char* op)
    {
        if (peek().kind == Tok::Op && peek().op == QLatin1String(op)) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Counts nesting on depth_ for the guard's lifetime. The destructor also runs while a
    // RuleError unwinds, so the count stays balanced.
    struct DepthGuard {
        explicit DepthGuard(int& d) : depth(d)
        {
            if (++depth > kMaxDepth)
                throw RuleError("too deep");
        }
        ~DepthGuard() { --depth; }
        int& depth;
    };

    static int64_t toInteger(double v)
    {
        const auto r = plat::vbCLng(v);
        if (!r)
            throw RuleError("overflow");
        return *r;
    }
    static double truth(bool b) { return b ? -1.0 : 0.0; }

    // The call chain from imp() down to primary() sets the precedence, lowest first: Imp, Eqv,
    // Xor, Or, And, Not, comparisons, + and -, Mod, \, * and /, unary signs, ^. Each binary level
    // loops, so its operators associate to the left.
    double imp()
    {
        double v = eqv();
        while (accept("IMP")) {
            const int64_t a = toInteger(v), b = toInteger(eqv());
            // The int32_t cast keeps the complement in 32 bits. For example, True Imp False gives
            // ~(-1) | 0 = 0, while False Imp anything gives -1.
            v = static_cast<double>(static_cast<int32_t>(~a | b));
        }
        return v;
    }
    double eqv()
    {
        double v = xorExpr();
        while (accept("EQV")) {
            const int64_t a = toInteger(v), b = toInteger(xorExpr());
            v = static_cast<double>(static_cast<int32_t>(~(a ^ b)));
        }
        return v;
    }
    double xorExpr()
    {
        double v = orExpr();
        while (accept("XOR"))
            v = static_cast<double>(toInteger(v) ^ toInteger(orExpr()));
        return v;
    }
    double orExpr()
    {
        double v = andExpr();
        while (accept("OR"))
            v = static_cast<double>(toInteger(v) | toInteger(andExpr()));
        return v;
    }
    double andExpr()
    {
        double v = notExpr();
        while (accept("AND"))
            v = static_cast<double>(toInteger(v) & toInteger(notExpr()));
        return v;
    }
    double notExpr()
    {
        DepthGuard guard(depth_);
        // Not binds more loosely than comparisons, so Not 1 = 2 is Not (1 = 2) = Not 0 = -1.
        if (accept("NOT"))
            return static_cast<double>(static_cast<int32_t>(~toInteger(notExpr())));
        return comparison();
    }
    double comparison()
    {
        double v = additive();
        for (;;) {
            if (accept("="))
                v = truth(v == additive());
            else if (accept("<>"))
                v = truth(v != additive());
            else if (accept("<="))
                v = truth(v <= additive());
            else if (accept(">="))
                v = truth(v >= additive());
            else if (accept("<"))
                v = truth(v < additive());
            else if (accept(">"))
                v = truth(v > additive());
            else
                return v;
        }
    }
    double additive()
    {
        double v = modulo();
        for (;;) {
            if (accept("+"))
                v += modulo();
            else if (accept("-"))
                v -= modulo();
            else
                return v;
        }
    }
    double modulo()
    {
        double v = intDivision();
        while (accept("MOD")) {
            // Both operands are converted by toInteger first. The result takes the dividend's
            // sign, as C++ % does: -7 Mod 3 = -1.
            const int64_t b = toInteger(intDivision());
            if (b == 0)
                throw RuleError("division by zero");
            v = static_cast<double>(toInteger(v) % b);
        }
        return v;
    }
    double intDivision()
    {
        double v = multiplicative();
        while (accept("\\")) {
            const int64_t b = toInteger(multiplicative());
            if (b == 0)
                throw RuleError("division by zero");
            v = static_cast<double>(toInteger(v) / b);
        }
        return v;
    }
    double multiplicative()
    {
        double v = unary();
        for (;;) {
            if (accept("*")) {
                v *= unary();
            } else if (accept("/")) {
                const double d = unary();
                // A zero divisor throws rather than yielding an infinity.
                if (d == 0)
                    throw RuleError("division by zero");
                v /= d;
            } else {
                return v;
            }
        }
    }
    double unary()
    {
        DepthGuard guard(depth_);
        if (accept("-"))
            return -unary();
        if (accept("+"))
            return unary();
        return power();
    }
    // The exponent is read through unary(), so 2^-1 parses, and ^ groups to the right: 2^3^2 reads
    // the inner 3^2 = 9 first and gives 512. Since unary() wraps power(), -2^2 is -(2^2) = -4.
    double power()
    {
        double v = primary();
        while (accept("^")) {
            DepthGuard guard(depth_);
            // std::pow may give NaN or an infinity, for instance a negative base with a fractional
            // exponent; checkRuleValue rejects such results.
            v = std::pow(v, unary());
        }
        return v;
    }
    double primary()
    {
        DepthGuard guard(depth_);
        const Token& t = peek();
        if (t.kind == Tok::Number) {
            ++pos_;
            return t.number;
        }
        if (accept("(")) {
            const double v = imp();
            if (!accept(")"))
                throw RuleError("missing )");
            return v;
        }
        throw RuleError("operand expected");
    }

    std::vector<Token> tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
};

} // namespace

// All pieces are lexed into one token stream and parsed as a single expression. An empty list, a
// non-finite value or a value that plat::vbCLng cannot convert gives an empty result.
std::optional<int32_t> cfg::checkRuleValue(const QStringList& tokens)
{
    try {
        std::vector<Token> lexed;
        for (const QString& piece : tokens)
            lexPiece(piece, lexed);
        if (lexed.empty())
            return std::nullopt;
        const double value = Parser(std::move(lexed)).parse();
        // This check is needed because operations other than / and the integer operators can still
        // reach NaN or an infinity, for example through ^ or a sum that overflows.
        if (!std::isfinite(value))
            return std::nullopt;
        return plat::vbCLng(value);
    } catch (const RuleError&) {
        return std::nullopt;
    }
}

int32_t cfg::evaluateCheckRule(const QStringList& tokens)
{
    // A failure maps to 0, the value of False, so a rule that cannot be computed fails just like a
    // false one.
    return cfg::checkRuleValue(tokens).value_or(0);
}
