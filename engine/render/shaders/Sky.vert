VARYING vec3 clearSky;
VARYING vec3 cloudAt;

@ATMOSPHERE@

void MAIN() {
    float nearSun = max(dot(VERTEX, toSun), 0.0);
    clearSky = skyColor(VERTEX.y) + sunColor * pow(nearSun, 8.0) * min(VERTEX.y * 2.0, 1.0) * step(0.0, VERTEX.y);
    // The third value fades the low clouds into the haze.
    cloudAt = vec3(NORMAL.x + cloudTurn, NORMAL.y, cloudOpacity * clamp(0.3 + NORMAL.y * 2.5, 0.0, 0.96));
    POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX * 2900.0, 1.0);
}
