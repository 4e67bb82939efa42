// The browser side of the canvas backend: draws quads and text runs on the
// page's <canvas> with the 2D API, keeps one offscreen canvas per texture and
// measures text with the fonts the page loaded before the first frame.
// Linked into the program with --js-library; the C++ side is CanvasRenderer.

mergeInto(LibraryManager.library, {
    $QxCanvas: {
        canvas: null,
        ctx: null,
        // Made in __postset: a library object is copied as text, and a Map in
        // it would arrive as a plain object.
        images: null,   // texture id -> {canvas, width, height}
        tinted: null,   // "id:rrggbb" -> canvas with the colour multiplied in
        shadeCanvas: null,  // scratch for shading textured quads with a gradient
        fonts: null,    // font id -> {regular, bold} CSS family names
        metrics: null,  // "font:size:bold" -> {ascent, descent}
        scratch: null,      // a context for measuring before the canvas exists
        clip: null,

        context: function () {
            if (QxCanvas.ctx) return QxCanvas.ctx;
            if (!QxCanvas.scratch) QxCanvas.scratch = document.createElement('canvas').getContext('2d');
            return QxCanvas.scratch;
        },
        css: function (r, g, b, a) {
            return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
                Math.round(b * 255) + ',' + a + ')';
        },
        fontCss: function (font, size, bold) {
            const f = QxCanvas.fonts.get(font) || {regular: 'sans-serif', bold: ''};
            // A face without its own bold file is emboldened by the browser.
            if (bold && f.bold) return size + 'px "' + f.bold + '"';
            return (bold ? 'bold ' : '') + size + 'px "' + f.regular + '"';
        },
        lineMetrics: function (font, size, bold) {
            const key = font + ':' + size + ':' + bold;
            let m = QxCanvas.metrics.get(key);
            if (!m) {
                const ctx = QxCanvas.context();
                ctx.font = QxCanvas.fontCss(font, size, bold);
                const t = ctx.measureText('가Ag');
                m = {ascent: t.fontBoundingBoxAscent, descent: t.fontBoundingBoxDescent};
                if (!(m.ascent > 0)) m = {ascent: size * 0.8, descent: size * 0.2};
                QxCanvas.metrics.set(key, m);
            }
            return m;
        },
        // The texture with a colour multiplied into every pixel, alpha kept.
        tint: function (id, image, r, g, b) {
            const key = id + ':' + QxCanvas.css(r, g, b, 1);
            let c = QxCanvas.tinted.get(key);
            if (c) return c;
            if (QxCanvas.tinted.size > 512) QxCanvas.tinted.clear();
            c = document.createElement('canvas');
            c.width = image.width;
            c.height = image.height;
            const t = c.getContext('2d');
            t.drawImage(image.canvas, 0, 0);
            t.globalCompositeOperation = 'multiply';
            t.fillStyle = QxCanvas.css(r, g, b, 1);
            t.fillRect(0, 0, c.width, c.height);
            t.globalCompositeOperation = 'destination-in';
            t.drawImage(image.canvas, 0, 0);
            QxCanvas.tinted.set(key, c);
            return c;
        },
        // Sets the transform taking texture pixels at the three texture
        // coordinates to the three screen points; false when either side is
        // degenerate (nothing to draw).
        mapTriangle: function (ctx, W, H, x0, y0, x1, y1, x2, y2, u0, v0, u1, v1, u2, v2) {
            const a1 = (u1 - u0) * W, b1 = (v1 - v0) * H, a2 = (u2 - u0) * W, b2 = (v2 - v0) * H;
            const det = a1 * b2 - a2 * b1;
            if (Math.abs(det) < 1e-9) return false;
            const dx1 = x1 - x0, dy1 = y1 - y0, dx2 = x2 - x0, dy2 = y2 - y0;
            const m = (dx1 * b2 - dx2 * b1) / det, n = (dy1 * b2 - dy2 * b1) / det;
            const p = (dx2 * a1 - dx1 * a2) / det, q = (dy2 * a1 - dy1 * a2) / det;
            const su = u0 * W, sv = v0 * H;
            ctx.setTransform(m, n, p, q, x0 - m * su - p * sv, y0 - n * su - q * sv);
            return true;
        },
        triangle: function (ctx, source, W, H, x0, y0, x1, y1, x2, y2, u0, v0, u1, v1, u2, v2) {
            if (Math.abs((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)) < 1e-6) return;
            ctx.save();
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.beginPath();
            ctx.moveTo(x0, y0);
            ctx.lineTo(x1, y1);
            ctx.lineTo(x2, y2);
            ctx.closePath();
            ctx.clip();
            if (QxCanvas.mapTriangle(ctx, W, H, x0, y0, x1, y1, x2, y2, u0, v0, u1, v1, u2, v2))
                ctx.drawImage(source, 0, 0);
            ctx.restore();
        },
        // A textured quad, tinted; one whose top and bottom colours differ is
        // shaded on the screen with the gradient, like a plain quad.
        texturedQuad: function (ctx, texture, x0, y0, x1, y1, x2, y2, x3, y3,
                                u0, v0, u1, v1, u2, v2, u3, v3, r, g, b, a, r2, g2, b2, a2) {
            const image = QxCanvas.images.get(texture);
            if (!image) return;
            const W = image.width, H = image.height;
            const xy = [x0, y0, x1, y1, x2, y2, x3, y3], uv = [u0, v0, u1, v1, u2, v2, u3, v3];
            if (r !== r2 || g !== g2 || b !== b2 || a !== a2) {
                QxCanvas.shadedQuad(ctx, image, xy, uv, r, g, b, a, r2, g2, b2, a2);
                return;
            }
            if (a <= 0) return;
            const white = r >= 0.999 && g >= 0.999 && b >= 0.999;
            const source = white ? image.canvas : QxCanvas.tint(texture, image, r, g, b);
            ctx.globalAlpha = a;
            QxCanvas.drawTextured(ctx, source, W, H, xy, uv);
            ctx.globalAlpha = 1;
        },
        // Draws the texture's part uv onto the corners xy. A parallelogram
        // with straight texture coordinates (sprites, slices) is one drawImage
        // under an affine transform; anything else (radial fills, triangles)
        // goes as two triangles, each with its own transform and clipped to
        // its outline.
        drawTextured: function (ctx, source, W, H, xy, uv) {
            // Indexed, not destructured: Emscripten 3.1.6's library minifier
            // drops a destructuring declaration.
            const x0 = xy[0], y0 = xy[1], x1 = xy[2], y1 = xy[3], x2 = xy[4], y2 = xy[5], x3 = xy[6], y3 = xy[7];
            const u0 = uv[0], v0 = uv[1], u1 = uv[2], v1 = uv[3], u2 = uv[4], v2 = uv[5], u3 = uv[6], v3 = uv[7];
            const straight = v0 === v1 && v2 === v3 && u0 === u3 && u1 === u2 &&
                Math.abs((x0 + x2) - (x1 + x3)) < 0.01 && Math.abs((y0 + y2) - (y1 + y3)) < 0.01;
            if (straight) {
                if (QxCanvas.mapTriangle(ctx, W, H, x0, y0, x1, y1, x3, y3, u0, v0, u1, v1, u3, v3)) {
                    const left = Math.min(u0, u1) * W, top = Math.min(v0, v3) * H;
                    const w = Math.abs(u1 - u0) * W, h = Math.abs(v3 - v0) * H;
                    ctx.drawImage(source, left, top, w, h, left, top, w, h);
                }
            } else {
                QxCanvas.triangle(ctx, source, W, H, x0, y0, x1, y1, x2, y2, u0, v0, u1, v1, u2, v2);
                QxCanvas.triangle(ctx, source, W, H, x0, y0, x2, y2, x3, y3, u0, v0, u2, v2, u3, v3);
            }
        },
        // The quad drawn on a scratch canvas over its screen bounds, the
        // gradient multiplied in from its top edge to its bottom edge, its
        // shape (and the alpha gradient) cut out again, then put on the page.
        shadedQuad: function (ctx, image, xy, uv, r, g, b, a, r2, g2, b2, a2) {
            const alpha = Math.max(a, a2);
            if (alpha <= 0) return;
            const xs = [xy[0], xy[2], xy[4], xy[6]], ys = [xy[1], xy[3], xy[5], xy[7]];
            const bx = Math.floor(Math.min(...xs)), by = Math.floor(Math.min(...ys));
            const bw = Math.ceil(Math.max(...xs)) - bx, bh = Math.ceil(Math.max(...ys)) - by;
            if (bw <= 0 || bh <= 0) return;
            let c = QxCanvas.shadeCanvas;
            if (!c) c = QxCanvas.shadeCanvas = document.createElement('canvas');
            if (c.width < bw || c.height < bh) {
                c.width = Math.max(c.width, bw);
                c.height = Math.max(c.height, bh);
            }
            const t = c.getContext('2d');
            const local = xy.map((v, i) => v - (i % 2 ? by : bx));
            const gradient = (ra, ga, ba, aa, rb, gb, bb, ab) => {
                const grad = t.createLinearGradient((local[0] + local[2]) / 2, (local[1] + local[3]) / 2,
                                                    (local[4] + local[6]) / 2, (local[5] + local[7]) / 2);
                grad.addColorStop(0, QxCanvas.css(ra, ga, ba, aa));
                grad.addColorStop(1, QxCanvas.css(rb, gb, bb, ab));
                return grad;
            };
            t.setTransform(1, 0, 0, 1, 0, 0);
            t.globalAlpha = 1;
            t.globalCompositeOperation = 'source-over';
            t.clearRect(0, 0, bw, bh);
            t.imageSmoothingEnabled = true;
            t.imageSmoothingQuality = 'high';
            QxCanvas.drawTextured(t, image.canvas, image.width, image.height, local, uv);
            t.setTransform(1, 0, 0, 1, 0, 0);
            t.globalCompositeOperation = 'multiply';
            t.fillStyle = gradient(r, g, b, 1, r2, g2, b2, 1);
            t.fillRect(0, 0, bw, bh);
            t.globalCompositeOperation = 'destination-in';
            QxCanvas.drawTextured(t, image.canvas, image.width, image.height, local, uv);
            t.setTransform(1, 0, 0, 1, 0, 0);
            if (a !== a2) {
                t.fillStyle = gradient(0, 0, 0, a / alpha, 0, 0, 0, a2 / alpha);
                t.fillRect(0, 0, bw, bh);
            }
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.globalAlpha = alpha;
            ctx.drawImage(c, 0, 0, bw, bh, bx, by, bw, bh);
            ctx.globalAlpha = 1;
        },
        fill: function (ctx, r, g, b, a, r2, g2, b2, a2, y0, y1, x) {
            if (r === r2 && g === g2 && b === b2 && a === a2) return QxCanvas.css(r, g, b, a);
            const grad = ctx.createLinearGradient(x, y0, x, y1);
            grad.addColorStop(0, QxCanvas.css(r, g, b, a));
            grad.addColorStop(1, QxCanvas.css(r2, g2, b2, a2));
            return grad;
        },
    },

    $QxCanvas__postset: 'QxCanvas.images = new Map(); QxCanvas.tinted = new Map(); ' +
                        'QxCanvas.fonts = new Map(); QxCanvas.metrics = new Map();',

    qx_canvas_attach__deps: ['$QxCanvas'],
    qx_canvas_attach: function (selector) {
        const canvas = document.querySelector(UTF8ToString(selector));
        if (!canvas) return 0;
        QxCanvas.canvas = canvas;
        QxCanvas.ctx = canvas.getContext('2d', {alpha: false});
        return 1;
    },

    qx_canvas_width__deps: ['$QxCanvas'],
    qx_canvas_width: function () { return QxCanvas.canvas ? QxCanvas.canvas.width : 0; },
    qx_canvas_height__deps: ['$QxCanvas'],
    qx_canvas_height: function () { return QxCanvas.canvas ? QxCanvas.canvas.height : 0; },

    qx_canvas_begin__deps: ['$QxCanvas'],
    qx_canvas_begin: function (r, g, b) {
        const ctx = QxCanvas.ctx;
        if (!ctx) return;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.imageSmoothingEnabled = true;
        ctx.imageSmoothingQuality = 'high';
        ctx.fillStyle = QxCanvas.css(r, g, b, 1);
        ctx.fillRect(0, 0, QxCanvas.canvas.width, QxCanvas.canvas.height);
        QxCanvas.clip = null;
        ctx.save();
    },

    qx_canvas_end__deps: ['$QxCanvas'],
    qx_canvas_end: function () {
        if (QxCanvas.ctx) QxCanvas.ctx.restore();
    },

    // A clip replaces the previous one: the state saved at the start of the
    // frame (no clip) is restored, then the new rectangle applied.
    qx_canvas_clip__deps: ['$QxCanvas'],
    qx_canvas_clip: function (enabled, x, y, w, h) {
        const ctx = QxCanvas.ctx;
        if (!ctx) return;
        ctx.restore();
        ctx.save();
        if (!enabled) return;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.beginPath();
        ctx.rect(x, y, w, h);
        ctx.clip();
    },

    qx_canvas_upload_texture__deps: ['$QxCanvas'],
    qx_canvas_upload_texture: function (id, width, height, pixels) {
        const c = document.createElement('canvas');
        c.width = width;
        c.height = height;
        const bytes = HEAPU8.slice(pixels, pixels + width * height * 4);
        c.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer), width, height), 0, 0);
        QxCanvas.images.set(id, {canvas: c, width: width, height: height});
    },

    qx_canvas_drop_texture__deps: ['$QxCanvas'],
    qx_canvas_drop_texture: function (id) {
        QxCanvas.images.delete(id);
        const prefix = id + ':';
        for (const key of Array.from(QxCanvas.tinted.keys()))
            if (key.startsWith(prefix)) QxCanvas.tinted.delete(key);
    },

    // Corners c0..c3 go top-left, top-right, bottom-right, bottom-left. An
    // additive quad adds its colour to what is below ('lighter').
    qx_canvas_quad__deps: ['$QxCanvas'],
    qx_canvas_quad: function (texture, x0, y0, x1, y1, x2, y2, x3, y3,
                              u0, v0, u1, v1, u2, v2, u3, v3, r, g, b, a, r2, g2, b2, a2, additive) {
        const ctx = QxCanvas.ctx;
        if (!ctx) return;
        ctx.globalCompositeOperation = additive ? 'lighter' : 'source-over';
        if (texture === 0) {
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.globalAlpha = 1;
            ctx.fillStyle = QxCanvas.fill(ctx, r, g, b, a, r2, g2, b2, a2,
                                          (y0 + y1) / 2, (y2 + y3) / 2, (x0 + x1) / 2);
            ctx.beginPath();
            ctx.moveTo(x0, y0);
            ctx.lineTo(x1, y1);
            ctx.lineTo(x2, y2);
            ctx.lineTo(x3, y3);
            ctx.closePath();
            ctx.fill();
        } else {
            QxCanvas.texturedQuad(ctx, texture, x0, y0, x1, y1, x2, y2, x3, y3,
                                  u0, v0, u1, v1, u2, v2, u3, v3, r, g, b, a, r2, g2, b2, a2);
        }
        ctx.globalCompositeOperation = 'source-over';
    },

    qx_canvas_register_font__deps: ['$QxCanvas'],
    qx_canvas_register_font: function (id, regular, bold) {
        QxCanvas.fonts.set(id, {regular: UTF8ToString(regular), bold: UTF8ToString(bold)});
    },

    qx_canvas_text__deps: ['$QxCanvas'],
    qx_canvas_text: function (font, text, length, size, ascent, bold, a, b, c, d, tx, ty,
                              r, g, bl, al, r2, g2, b2, a2) {
        const ctx = QxCanvas.ctx;
        if (!ctx || length === 0) return;
        const s = UTF8ToString(text, length);
        ctx.setTransform(a, b, c, d, tx, ty);
        ctx.globalAlpha = 1;
        ctx.font = QxCanvas.fontCss(font, size, bold);
        ctx.textBaseline = 'alphabetic';
        ctx.textAlign = 'left';
        const m = QxCanvas.lineMetrics(font, size, bold);
        ctx.fillStyle = QxCanvas.fill(ctx, r, g, bl, al, r2, g2, b2, a2, 0, m.ascent + m.descent, 0);
        ctx.fillText(s, 0, ascent);
    },

    qx_canvas_measure__deps: ['$QxCanvas'],
    qx_canvas_measure: function (font, size, bold, text, length) {
        const ctx = QxCanvas.context();
        ctx.font = QxCanvas.fontCss(font, size, bold);
        return ctx.measureText(UTF8ToString(text, length)).width;
    },

    qx_canvas_line_metrics__deps: ['$QxCanvas'],
    qx_canvas_line_metrics: function (font, size, bold, out) {
        const m = QxCanvas.lineMetrics(font, size, bold);
        HEAPF32[out >> 2] = m.ascent;
        HEAPF32[(out >> 2) + 1] = m.descent;
    },
});
