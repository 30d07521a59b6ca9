VARYING vec4 shade;

@ATMOSPHERE@

void MAIN() {
    vec3 position = (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vec3 normal = normalize(mat3(INSTANCE_MODEL_MATRIX) * NORMAL);
    float metres = length(position);
    vec3 view = position / metres;
    vec4 paint = COLOR;  // Qt has multiplied it by the copy's tint
    float gloss = UV0.x;
    float glow = UV0.y;

    // The shade gets a little light from the viewer's side too, so that shapes read in it.
    float facing = abs(dot(normal, view));
    float sunlit = dot(normal, toSun);
    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + 0.1 * facing;
    light += sunColor * (0.75 * max(sunlit, 0.0) + 0.12 * sunlit);
    vec3 color = paint.rgb * mix(light, vec3(1.0), glow);

    float rim = (1.0 - facing) * (1.0 - facing);
    float highlight = max(dot(reflect(view, normal), toSun), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    color += gloss * (0.45 * highlight * highlight + 0.2 * rim * horizon);

    // Glossy glass thickens towards its outline, as a bubble does.
    float opacity = blended ? min(paint.a * (1.0 + gloss * (7.0 * rim - 0.6)), 1.0) : 1.0;
    color = mix(min(color, 1.0), skyColor(view.y), hazeAt(metres));
    shade = vec4(color * opacity, opacity);

    position.y = max(position.y, floorHeight);
    POSITION = VIEWPROJECTION_MATRIX * vec4(position, 1.0);
}
