VARYING vec3 spriteAt;
VARYING vec4 shade;

void MAIN() {
    float glow = UV0.y;
    // The third value softens the line where a particle dips into the water; flat ones lie on it and are exempt.
    spriteAt = vec3(NORMAL.xy, (VERTEX.y - waterHeight) * 4.0 + NORMAL.z);
    shade = vec4(COLOR.rgb, 1.0 - glow) * COLOR.a;
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
