VARYING vec2 spriteAt;
VARYING vec4 shade;

void MAIN() {
    float glow = UV0.y;
    spriteAt = NORMAL.xy;
    shade = vec4(COLOR.rgb, 1.0 - glow) * COLOR.a;
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
