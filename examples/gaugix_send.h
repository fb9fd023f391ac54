/*
 * gaugix_send.h: formats Gaugix commands into a buffer the caller owns.
 *
 * Plain C99, one header, no allocation, no printf and no floating point unless
 * you call gx_format_real. Every function writes a complete command such as
 * "#5F12.3;" followed by a terminating NUL and returns its length without the
 * NUL, or 0 when the command cannot be formed (channel above 999, buffer too
 * small, text that would break the command, a value that is not a number).
 * Nothing is written past `size` bytes; on failure buf[0] is NUL when size > 0.
 *
 *     char cmd[GX_COMMAND_BUFFER];
 *     size_t n = gx_format_fixed(cmd, sizeof cmd, 5, 123, 1);  // "#5F12.3;"
 *     if (n) uart_write(cmd, n);
 *
 * Numbers use "." as decimal mark; Gaugix reads "." and "," alike.
 */
#ifndef GAUGIX_SEND_H
#define GAUGIX_SEND_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The longest command Gaugix accepts, and a buffer that holds any of them. */
#define GX_COMMAND_MAX 255
#define GX_COMMAND_BUFFER (GX_COMMAND_MAX + 1)
#define GX_CHANNEL_MAX 999
/* Decimals gx_format_real rounds to at most. */
#define GX_REAL_DECIMALS_MAX 6

/* Appends one character; the writer stops accepting once the command would
 * not fit (one byte of `size` is always kept for the NUL). */
typedef struct {
    char *buf;
    size_t size;
    size_t len;
    int failed;
} gx_writer;

static inline void gx_put(gx_writer *w, char c) {
    if (w->failed || w->len + 1 >= w->size || w->len >= GX_COMMAND_MAX) {
        w->failed = 1;
        return;
    }
    w->buf[w->len++] = c;
}

/* Plain decimal digits of a non-negative number, most significant first. */
static inline void gx_put_digits(gx_writer *w, unsigned long long value) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = (char)('0' + (int)(value % 10u));
        value /= 10u;
    } while (value != 0u);
    while (count > 0)
        gx_put(w, digits[--count]);
}

static inline int gx_begin(gx_writer *w, char *buf, size_t size, unsigned channel, char type) {
    w->buf = buf;
    w->size = size;
    w->len = 0;
    w->failed = (buf == NULL || size == 0 || channel > GX_CHANNEL_MAX);
    gx_put(w, '#');
    gx_put_digits(w, channel);
    gx_put(w, type);
    return !w->failed;
}

static inline size_t gx_end(gx_writer *w) {
    gx_put(w, ';');
    if (w->failed) {
        if (w->buf != NULL && w->size > 0)
            w->buf[0] = '\0';
        return 0;
    }
    w->buf[w->len] = '\0';
    return w->len;
}

/* A signed whole number with `decimals` digits after the decimal mark:
 * gx_format_fixed(buf, size, 5, -1234, 2) gives "#5F-12.34;". This is the
 * exact way to send a sensor reading kept in fixed point. */
static inline size_t gx_format_fixed(char *buf, size_t size, unsigned channel, long long value,
                              unsigned decimals) {
    gx_writer w;
    unsigned long long magnitude;
    unsigned long long scale = 1u;
    unsigned i;
    gx_begin(&w, buf, size, channel, 'F');
    if (decimals > 18u) /* more places than a 64-bit value has */
        w.failed = 1;
    for (i = 0; i < decimals && i < 18u; ++i)
        scale *= 10u;
    /* Negate in unsigned arithmetic so the most negative value works too. */
    magnitude = value < 0 ? 0u - (unsigned long long)value : (unsigned long long)value;
    if (value < 0)
        gx_put(&w, '-');
    gx_put_digits(&w, magnitude / scale);
    if (decimals > 0u) {
        unsigned long long fraction = magnitude % scale;
        gx_put(&w, '.');
        while (scale > 1u) {
            scale /= 10u;
            gx_put(&w, (char)('0' + (int)(fraction / scale)));
            fraction %= scale;
        }
    }
    return gx_end(&w);
}

/* A whole number: gx_format_int(buf, size, 13, 1) gives "#13F1;". */
static inline size_t gx_format_int(char *buf, size_t size, unsigned channel, long long value) {
    return gx_format_fixed(buf, size, channel, value, 0u);
}

/* A double rounded half away from zero to `decimals` (0..6) places:
 * gx_format_real(buf, size, 5, 12.34, 1) gives "#5F12.3;". Not a number,
 * infinities and values beyond 9e12 give 0: Gaugix would not read them. */
static inline size_t gx_format_real(char *buf, size_t size, unsigned channel, double value,
                             unsigned decimals) {
    double scaled = value;
    unsigned i;
    if (decimals > GX_REAL_DECIMALS_MAX || !(value == value) || value > 9e12 || value < -9e12) {
        if (buf != NULL && size > 0)
            buf[0] = '\0';
        return 0;
    }
    for (i = 0; i < decimals; ++i)
        scaled *= 10.0;
    scaled = scaled < 0 ? scaled - 0.5 : scaled + 0.5;
    return gx_format_fixed(buf, size, channel, (long long)scaled, decimals);
}

/* A text: gx_format_text(buf, size, 7, "Eins") gives "#7SEins;". A ";" would end
 * the command early and control characters arrive as blanks, so a text holding
 * either is refused. On channel 0 the two characters \ and n start a new line
 * in Gaugix's console. */
static inline size_t gx_format_text(char *buf, size_t size, unsigned channel, const char *text) {
    gx_writer w;
    gx_begin(&w, buf, size, channel, 'S');
    if (text == NULL)
        w.failed = 1;
    for (; !w.failed && *text != '\0'; ++text) {
        const unsigned char c = (unsigned char)*text;
        if (c == ';' || c < 32u)
            w.failed = 1;
        else
            gx_put(&w, (char)c);
    }
    return gx_end(&w);
}

#ifdef __cplusplus
}
#endif

#endif /* GAUGIX_SEND_H */
